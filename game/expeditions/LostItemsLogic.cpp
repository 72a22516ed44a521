/*
 * Gathers the items to lose one call at a time, refusing a second entry for the same item, then
 * hands the whole list to the equipment manager in one removal.
 */
#include "game/expeditions/LostItemsLogic.h"

#include "engine/core/Debug.h"
#include "game/frame/data/ItemData.h"
#include "game/items/EquipmentManager.h"

void LostItemsLogic::AddItemToRemove(const ItemData* item, int count) {
    for (const auto& [listed, n] : _toRemove) {
        if (listed != item) continue;
        engine::Debug::LogError("An item to lose is listed twice: " + (item ? item->Id : std::string()));
        return;
    }
    _toRemove.emplace_back(item, count);
}

void LostItemsLogic::RemoveItems() { EquipmentManager::instance().RemoveItemsFromBackPack(_toRemove, true); }
