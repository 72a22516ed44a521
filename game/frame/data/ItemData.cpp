/*
 * Using an item announces it through static events rather than changing the item or the survivor
 * directly. The base method raises the general event with the item and count. The food, energy and
 * health overrides call it first, then pack their restore amount and buff into a record for their
 * own event. The events are shared by all items of a kind, so they are emptied on a runtime reset.
 */
#include "game/frame/data/ItemData.h"

#include "engine/runtime/Runtime.h"
#include "game/frame/data/ItemKinds.h"

namespace {

// The static item events outlive every component; a runtime reset destroys their listeners
// without callbacks, so it must empty them too.
const bool kEventsResetRegistered = [] {
    // This runs during static initialisation, and the returned true only gives the constant a
    // value. A new static item event needs its own Clear here.
    engine::Runtime::AddResetHook([] {
        ItemData::OnItemUsed.Clear();
        ItemFoodRestoreData::OnFoodItemUsed.Clear();
        ItemEnergyRestoreData::OnEnergyRestoreItemUsed.Clear();
        ItemHealthRestoreData::OnHealthRestoreItemUsed.Clear();
    });
    return true;
}();

}  // namespace

void ItemData::UseItem(float addPercent, int count, bool playSound) const {
    if (OnItemUsed.HasListeners()) OnItemUsed.Invoke(this, count);
}

void WeaponItemData::UseItem(float addPercent, int count, bool playSound) const {
    ItemData::UseItem(addPercent, count, false);
}

void ItemFoodRestoreData::UseItem(float addPercent, int count, bool playSound) const {
    ItemData::UseItem(addPercent, count, false);
    if (!OnFoodItemUsed.HasListeners()) return;
    // The record lives on the stack, so a listener must copy what it needs after the call.
    const ItemFoodRestoreEventData data(count, addPercent, foodRestoreAmount, loseHpWhenSpoiledAmount, animationData,
                                        playSound, BasicBuffEffect());
    OnFoodItemUsed.Invoke(data);
}

void ItemEnergyRestoreData::UseItem(float addPercent, int count, bool playSound) const {
    ItemData::UseItem(addPercent, count, false);
    if (!OnEnergyRestoreItemUsed.HasListeners()) return;
    const ItemEnergyRestoreEventData data(count, addPercent, energyRestoreAmount, animationData, playSound,
                                          BasicBuffEffect());
    OnEnergyRestoreItemUsed.Invoke(data);
}

void ItemHealthRestoreData::UseItem(float addPercent, int count, bool playSound) const {
    ItemData::UseItem(addPercent, count, false);
    if (!OnHealthRestoreItemUsed.HasListeners()) return;
    const ItemHealthRestoreEventData data(healthRestoreAmount, count, addPercent, playSound, BasicBuffEffect());
    OnHealthRestoreItemUsed.Invoke(data);
}
