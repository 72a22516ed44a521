/*
 * Moves items in and out of the cells the survivor carries and turns those cells into save rows
 * and back. The hand cells sit in one list whose index doubles as the saved index, while weapon
 * and armour have cells of their own; adding, ageing and counting are passed to helpers that work
 * on the list. The cells hold the live state, so saving reads them and loading refills them.
 * Loading keeps a fixed order: mark every cell free, apply the rows, then clear the cells that are
 * still free.
 */
#include "game/items/OnHandController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/EquipmentManager.h"
#include "game/items/ItemAddRule.h"
#include "game/items/SlotCells.h"
#include "game/items/StorageController.h"
#include "game/player/PlayerManager.h"

namespace {

bool IsFood(const ItemData* item) { return item && item->storageType == StorageType::Fridge; }

// The free flag and the item pointer are separate fields, so both are tested. Code below reads
// holdItem without a null check once this returns true.
bool Holds(const SlotItem* cell) { return cell && !cell->free && cell->holdItem; }

// An equipped cell's row: one unit and no repair flag, since the repair workshop restores an
// equipped item's repair from its own saved data.
ItemSaveDataModel EquippedRow(const SlotItem& cell, int selfIndex) {
    ItemSaveDataModel row = cell.SaveRow(selfIndex);
    row.count = 1;
    row.isRepair = false;
    return row;
}

}  // namespace

void OnHandController::Awake() { EquipmentManager::instance().RegisterOnHandController(this); }

void OnHandController::RefreshAllSlots() {
    const int usable = PlayerManager::instance().onHandUnlockSlotsCount;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->Refresh();
        // With 2 usable cells, indexes 0 and 1 open and the rest lock. Comparing as int keeps a
        // negative count from turning into a huge unsigned one, which would open every cell.
        slots[i]->LockSlot(static_cast<int>(i) >= usable);
    }
    if (armorSlot) armorSlot->Refresh();
    if (weaponSlot) weaponSlot->Refresh();
}

int OnHandController::AddToOnHand(const ItemData* item, int count, float condition) {
    return ItemAddRule::AddToCells(slots, item, count, condition, true);
}

int OnHandController::AddToOnHand(const ItemData* item, int count, float condition, const ItemData*& switchItem,
                                  float& switchCondition, int& switchCount) {
    // The outputs get neutral values first, so the early returns leave nothing stale for the
    // caller.
    switchItem = nullptr;
    switchCondition = 1;
    switchCount = 0;
    if (!item) return count;
    SlotItem* target = item->type == ItemType::Armor    ? armorSlot.get()
                       : item->type == ItemType::Weapon ? weaponSlot.get()
                                                        : nullptr;
    if (!target) return count;
    if (target->free || !target->holdItem) {
        target->holdItem = item;
        target->SetItemsCount(1);
        target->itemCondition = condition;
        target->free = false;
    } else {
        switchItem = target->holdItem;
        switchCondition = target->itemCondition;
        target->holdItem = item;
        target->itemCondition = condition;
        // Refresh can raise the repair badge but does not lower it for an item with condition
        // left, so the old item's badge is closed here.
        if (condition > 0) target->CloseINeedRepairInfo();
    }
    target->Refresh();
    // One unit is placed whatever the count: 3 gives back 2.
    return count - 1;
}

void OnHandController::StackItem(SlotItem* slotItem, const ItemData* item, int count) {
    ItemAddRule::StackIntoCells(slots, slotItem, item, count);
}

// Matches by data pointer rather than by Id, and looks at the hand cells only.
bool OnHandController::HaveItem(const SlotItem* item) const {
    if (!item || !item->holdItem) return false;
    for (const auto& cell : slots)
        if (Holds(cell.get()) && cell->holdItem == item->holdItem) return true;
    return false;
}

int OnHandController::GetFreeSlotsCount() const { return SlotCells::FreeUnlocked(slots); }
std::vector<SlotItem*> OnHandController::GetAllNoEmptySlots() const { return SlotCells::Occupied(slots); }

// Null both for an empty cell and for an item of another kind. A weapon worn down to 0 is still
// returned; IsWeaponBroken tells it apart.
const WeaponItemData* OnHandController::GetEquipedWeapon() const {
    return Holds(weaponSlot.get()) ? dynamic_cast<const WeaponItemData*>(weaponSlot->holdItem) : nullptr;
}

const ArmorItemData* OnHandController::GetEquipedArmor() const {
    return Holds(armorSlot.get()) ? dynamic_cast<const ArmorItemData*>(armorSlot->holdItem) : nullptr;
}

bool OnHandController::IsWeaponBroken() const { return Holds(weaponSlot.get()) && weaponSlot->itemCondition <= 0; }
bool OnHandController::IsArmorBroken() const { return Holds(armorSlot.get()) && armorSlot->itemCondition <= 0; }

std::vector<SlotItem*> OnHandController::GetUsableSlots() const {
    std::vector<SlotItem*> usable;
    if (Holds(weaponSlot.get())) usable.push_back(weaponSlot.get());
    if (Holds(armorSlot.get())) usable.push_back(armorSlot.get());
    return usable;
}

// The weapon stays in its cell when its condition runs out, since ConsumeCondition stops at 0 and
// removes nothing; DestroyWeapon does the removing.
void OnHandController::LostEquipedWeaponCondition() {
    if (Holds(weaponSlot.get())) weaponSlot->ConsumeCondition(weaponSlot->holdItem->conditionLose);
}

void OnHandController::LostEquipedArmorCondition() {
    if (Holds(armorSlot.get())) armorSlot->ConsumeCondition(armorSlot->holdItem->conditionLose);
}

void OnHandController::DestroyWeapon() {
    if (weaponSlot) weaponSlot->RemoveItem(1, true);
}

void OnHandController::DestroyArmor() {
    if (armorSlot) armorSlot->RemoveItem(1, true);
}

// Takes one unit from the first hand cell with this Id and stops, so a second stack is untouched.
// The equipped cells are not searched.
bool OnHandController::RemoveItem(const std::string& id) {
    for (const auto& cell : slots) {
        if (!Holds(cell.get()) || cell->holdItem->Id != id) continue;
        cell->RemoveItem(1, true);
        cell->Refresh();
        return true;
    }
    return false;
}

void OnHandController::EmptyEquippedCells() {
    for (SlotItem* cell : {armorSlot.get(), weaponSlot.get()}) {
        if (!cell) continue;
        cell->DeleteItem();
        cell->Refresh();
    }
    PlayerManager::instance().RefreshArmorInfo();
}

void OnHandController::RemoveAllItems() {
    for (const auto& cell : slots) {
        if (!cell) continue;
        cell->DeleteItem();
        cell->Refresh();
    }
    EmptyEquippedCells();
}

// Hand stacks shrink by ratio, 10 units keeping 3, while the weapon and armour are lost whole. A
// cell that empties may change its display place but not its index in the list, so the loop stays
// valid.
void OnHandController::RemoveSomeItems() {
    for (const auto& cell : slots)
        if (cell) cell->RemoveItemByRatio();
    EmptyEquippedCells();
}

void OnHandController::AddItemListAndClearToOnHand(const std::vector<SlotItemHoldItem*>& newSlots) {
    // Pairs the two lists by index up to the end of the shorter one; a null on either side leaves
    // that cell as it was.
    for (size_t i = 0; i < slots.size() && i < newSlots.size(); ++i) {
        if (!slots[i] || !newSlots[i]) continue;
        slots[i]->CopySlotFrom(*newSlots[i]);
        slots[i]->Refresh();
    }
}

SlotItem* OnHandController::GetSlotItemOnIndex(int index) const {
    if (index == WeaponSlotIndex) return weaponSlot.get();
    if (index == ArmorSlotIndex) return armorSlot.get();
    // Index 4 gives null even when the list is longer, since hand indexes end at 3.
    if (index < 0 || index > MaxHandSlotIndex || index >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<size_t>(index)].get();
}

void OnHandController::CheckItemsStoredActions() {
    // The weapon and armour cells do not age.
    SlotCells::AgeFood(slots, false);
}

void OnHandController::TransferFoodToFridgeFromHand() {
    StorageController* storage = EquipmentManager::instance().storageController.get();
    if (!storage) return;
    std::vector<SlotItem*> food;
    for (const auto& cell : slots)
        if (Holds(cell.get()) && IsFood(cell->holdItem)) food.push_back(cell.get());
    storage->MoveFoodToFridge(food, itemsToRemove_TransferFood, itemsToRemoveCount_TransferFood);
}

void OnHandController::ActivPanel(bool value) {
    if (onHandPanel) onHandPanel->SetActive(value);
}

void OnHandController::PreperToSaveItemData() {
    ItemSaveDataOnHand& store = UserPreferences::instance().playerData.savedOnHandItems;
    // Empty cells write no row, so rows from an earlier save have to go first.
    store.Clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotItem* cell = slots[i].get();
        if (Holds(cell)) store.SaveRow(cell->SaveRow(static_cast<int>(i)));
    }
    if (Holds(weaponSlot.get())) store.SaveWeapon(EquippedRow(*weaponSlot, WeaponSlotIndex));
    if (Holds(armorSlot.get())) store.SaveArmor(EquippedRow(*armorSlot, ArmorSlotIndex));
}

void OnHandController::LoadSavedItemData() {
    // TakeSavedRow adds to the count already in the cell, so each cell starts from 0; otherwise
    // loading 3 units over 3 held would give 6.
    for (const auto& cell : slots)
        if (cell) cell->MarkFree();
    for (SlotItem* cell : {weaponSlot.get(), armorSlot.get()})
        if (cell) cell->MarkFree();
    const GameDataManager& data = GameDataManager::instance();
    const ItemSaveDataOnHand& store = UserPreferences::instance().playerData.savedOnHandItems;
    for (const ItemSaveDataModel& row : store.GetSlotsData()) {
        if (row.equipmentType != EquipmentType::Store) continue;
        const std::string what = fmt::format("Saved hand row {0} x{1} (index {2})", row.itemDataId, row.count, row.selfIndex);
        if (row.selfIndex < 0 || row.selfIndex >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(row.selfIndex)]) {
            engine::Debug::LogError(what + " has no cell and is skipped");
            continue;
        }
        const ItemData* item = data.TryGetItemDataById(row.itemDataId);
        if (!item || row.count <= 0) {
            engine::Debug::LogError(what + (item ? " holds no units" : " names an unknown item") + " and is skipped");
            continue;
        }
        SlotItem* cell = slots[static_cast<size_t>(row.selfIndex)].get();
        cell->TakeSavedRow(row, item);
        // Set before Refresh, which looks at the in-repair badge when it decides whether to show
        // the repair badge.
        cell->Repair(row.isRepair);
        cell->Refresh();
    }
    const auto equip = [&data](SlotItem* cell, const ItemSaveDataModel* row, const char* what) {
        if (!cell || !row) return;
        const ItemData* item = data.TryGetItemDataById(row->itemDataId);
        if (!item) {
            engine::Debug::LogError(fmt::format("Saved {0} {1} names an unknown item and is skipped", what, row->itemDataId));
            return;
        }
        // A stackable item keeps the cell's own condition.
        const float condition = cell->itemCondition;
        cell->TakeSavedRow(*row, item);
        // MarkFree left that condition at 1, so a stackable item loads at full condition whatever
        // its row says.
        if (item->isStackable) cell->itemCondition = condition;
        cell->Refresh();
    };
    equip(weaponSlot.get(), store.GetWeapon(), "weapon");
    equip(armorSlot.get(), store.GetArmor(), "armour");
    // Cells that no row filled are now drawn empty. Passing false keeps them in place instead of
    // letting them slide right along the chain.
    for (const auto& cell : slots)
        if (cell && cell->free) cell->ClearSlot(false);
    for (SlotItem* cell : {weaponSlot.get(), armorSlot.get()})
        if (cell && cell->free) cell->ClearSlot(false);
}
