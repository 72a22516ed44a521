/*
 * Gives the armour and weapon rows as pointers into the store's own records, so they are valid
 * only until Clear.
 */
#include "game/frame/ItemSaveDataStore.h"

namespace {
const ItemSaveDataModel* Held(const std::optional<ItemSaveDataModel>& row) {
    return row.has_value() && !row->itemDataId.empty() ? &*row : nullptr;
}
}  // namespace

const ItemSaveDataModel* ItemSaveDataOnHand::GetArmor() const { return Held(armorData); }
const ItemSaveDataModel* ItemSaveDataOnHand::GetWeapon() const { return Held(weaponData); }
