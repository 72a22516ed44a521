/*
 * Rebuilds the icons of the required items on every refresh and switches between two notices,
 * depending on whether at least one of each is held.
 */
#include "game/expeditions/Pvp_panelInfo.h"

#include "engine/assets/Templates.h"
#include "game/expeditions/Pvp_item.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/data/ExpeditionsSettings.h"
#include "game/items/EquipmentManager.h"

void Pvp_panelInfo::Clear() {
    if (!itemsParent) return;
    // Runs from the last child down, so the indexes still to visit hold even if a child leaves the
    // list at once.
    for (int i = itemsParent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(itemsParent->GetChild(i)->gameObject());
}

void Pvp_panelInfo::Refresh() {
    Clear();
    const ExpeditionsSettings* settings = GameDataManager::instance().GetExpeditionsSettings();
    // Stays true when there are no settings or no required items, which shows soon_info.
    bool holdsAll = true;
    if (settings) {
        for (const ItemData* item : settings->itemsNeedToPvp) {
            if (!item) continue;
            if (engine::GameObject* made = engine::Templates::Instantiate(itemTemplate, itemsParent.get()))
                if (auto* view = made->GetComponent<Pvp_item>()) view->Set(item);
            if (!EquipmentManager::instance().HaveItemsCount(item->Id, 1)) holdsAll = false;
        }
    }
    if (soon_info) soon_info->SetActive(holdsAll);
    if (needItems_info) needItems_info->SetActive(!holdsAll);
}
