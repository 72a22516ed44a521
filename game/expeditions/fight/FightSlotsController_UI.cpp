/*
 * Ties the three cells of the consumables bar together and fills them from what the survivor
 * carries. Start links each cell to this bar, which the cells need to reach the fight.
 * RefreshInfoAboutFightSlots then sets counts and buttons, and a click disables the whole bar
 * before the chosen cell acts. A missing cell is skipped throughout.
 */
#include "game/expeditions/fight/FightSlotsController_UI.h"

#include "game/expeditions/LocationController.h"
#include "game/expeditions/fight/FightSlot_UI.h"
#include "game/frame/data/ItemData.h"
#include "game/items/EquipmentManager.h"
#include "game/items/SlotItem.h"

void FightSlotsController_UI::Start() {
    for (FightSlot_UI* slot : {medKit.get(), grenadeKit.get(), molotovKit.get()})
        if (slot) slot->SetFightSlotsController_UI(this);
    // True shows the button on cells with nothing left; cells with a count above 0 keep it hidden.
    HideAdButtons(true);
}

void FightSlotsController_UI::OnMedKitClick() { Click(medKit.get()); }
void FightSlotsController_UI::OnGrenadeClick() { Click(grenadeKit.get()); }
void FightSlotsController_UI::OnMolotovClick() { Click(molotovKit.get()); }

void FightSlotsController_UI::Click(FightSlot_UI* slot) {
    // The cell's use never enables a button again, so the bar stays disabled afterwards, even when
    // the cell goes from 3 to 2.
    DisableAllSlots();
    if (slot) slot->UseItem();
}

void FightSlotsController_UI::DisableAllSlots() {
    for (FightSlot_UI* slot : {medKit.get(), grenadeKit.get(), molotovKit.get()})
        if (slot) slot->EnableButton(false);
}

void FightSlotsController_UI::HideAdButtons(bool show) {
    for (FightSlot_UI* slot : {medKit.get(), grenadeKit.get(), molotovKit.get()})
        if (slot) slot->HideAdButton(show);
}

int FightSlotsController_UI::ItemCount(const std::string& id) const {
    // During a location run its slots alone are counted; otherwise the backpack and the on-hand
    // slots are added up.
    if (const LocationController* run = location.get()) return run->GetItemCountFromAllSlots(id);
    EquipmentManager& hub = EquipmentManager::instance();
    int held = hub.GetItemCountFromBackpack(id);
    for (const engine::Ref<SlotItem>& slot : hub.GetOnHandSlots())
        if (slot && slot->holdItem && slot->holdItem->Id == id) held += slot->ItemsCount();
    return held;
}

void FightSlotsController_UI::RefreshInfoAboutFightSlots() {
    for (FightSlot_UI* slot : {medKit.get(), grenadeKit.get(), molotovKit.get()}) {
        if (!slot || !slot->item) continue;
        const int held = ItemCount(slot->item->Id);
        slot->DisplayCount(held);
        slot->EnableButton(held > 0);
        // Must follow DisplayCount, which always shows the label: with nothing held it would
        // otherwise read x0.
        slot->EnableCountText(held > 0);
    }
}
