/*
 * Keeps the backpack as a row of slot cells held twice: in the slots vector, and as a chain linked
 * through left and right neighbours that starts at GetFirstSlotItem. Cells are created locked by
 * AddBackPackSlots and unlocked by CheckSlotsCount according to the worn backpack. Adding and
 * stacking go through ItemAddRule on the chain, while counting and removing walk the vector.
 * Saving writes the chain to the player data, and loading puts each row back by its index, so the
 * cells must exist before LoadSavedItemData runs.
 */
#include "game/items/BackPackController.h"

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/EquipmentManager.h"
#include "game/items/ItemAddRule.h"
#include "game/items/SlotCells.h"
#include "game/items/StorageController.h"
#include "game/shelter/rooms/workshop/WorkshopShelter.h"

namespace {
// Food is recognised by its storage section, not by its item class; a null item is not food.
bool IsFood(const ItemData* item) { return item && item->storageType == StorageType::Fridge; }
}  // namespace

void BackPackController::Awake() { EquipmentManager::instance().RegisterBackPackController(this); }

// Can be called repeatedly: new cells join the end of the existing chain. Does nothing without a
// parent.
void BackPackController::AddBackPackSlots(int count) {
    if (!slotsParent) return;
    const std::string& tag = slotsParent->gameObject()->tag();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(slotItemPrefab, slotsParent.get());
        SlotItem* cell = go ? go->GetComponent<SlotItem>() : nullptr;
        // Stops at the first cell that cannot be made, leaving the chain without gaps; slotsCount
        // then reflects the cells that exist, not the number asked for.
        if (!cell) break;
        go->setTag(tag);
        // A name of its own (its creation number), so that a script can address the cell by path.
        go->setName("BackpackSlot" + std::to_string(slots.size()));
        // Links both directions, because saving follows the right neighbours from the first cell
        // to the last.
        if (lastAddedSlot) {
            lastAddedSlot->localRightNeighber = cell;
            cell->localLeftNeighber = lastAddedSlot;
        }
        cell->LockSlot(true);
        cell->InitIndexes();
        lastAddedSlot = cell;
        // Set once, by the very first cell, and kept as the head when later calls add more.
        if (!lastFirstSlot) lastFirstSlot = cell;
        slots.emplace_back(cell);
    }
    slotsCount = static_cast<int>(slots.size());
}

// Only unlocks, from the first cell on, and never locks a cell again. If the backpack allows 20
// slots but 15 cells exist, 15 are unlocked while backpackUnlockSlotsCoun holds 20.
void BackPackController::CheckSlotsCount() {
    const int usable = BackpackItemData::SlotsCount(actualBackpack);
    for (int i = 0; i < usable && i < static_cast<int>(slots.size()); ++i)
        if (slots[static_cast<size_t>(i)]) slots[static_cast<size_t>(i)]->LockSlot(false);
    backpackMaxSlotsCount = static_cast<int>(slots.size());
    backpackUnlockSlotsCoun = usable;
}

void BackPackController::SetNewBackpack(const BackpackItemData* newBackpack) {
    // Must come before the next line, which overwrites the old backpack. CheckSlotsCount runs last
    // because it reads actualBackpack.
    lastBackpack = actualBackpack;
    actualBackpack = newBackpack;
    const ItemData* next = newBackpack ? newBackpack->nextBackpackUpgrade : nullptr;
    for (WorkshopShelter* workshop : workshopShelters)
        if (workshop) workshop->UpdateBackpackCraftingItem(next);
    CheckSlotsCount();
}

int BackPackController::AddToBackpack(const ItemData* item, int count, float condition) {
    return ItemAddRule::AddToChain(GetFirstSlotItem(), item, count, condition, true);
}

SlotItem* BackPackController::AddToBackPackSingnleItem(const ItemData* item, float condition) {
    return slots.empty() ? nullptr : ItemAddRule::AddOneToFirstFree(GetFirstSlotItem(), item, condition);
}

void BackPackController::StackItem(SlotItem* slotItem, const ItemData* item, int count) {
    ItemAddRule::StackIntoChain(GetFirstSlotItem(), slotItem, item, count);
}

// Counts units, not cells: two cells holding 5 and 3 of the item give 8.
int BackPackController::GetItemsCount(const std::string& id) const {
    int units = 0;
    for (const auto& cell : slots)
        if (cell && !cell->free && cell->holdItem && cell->holdItem->Id == id) units += cell->ItemsCount();
    return units;
}

// Takes one unit from the first cell that holds the item and returns false when there is none, so
// removing several takes several calls.
bool BackPackController::RemoveItem(const std::string& id) {
    for (const auto& cell : slots) {
        if (!cell || cell->free || !cell->holdItem || cell->holdItem->Id != id) continue;
        cell->RemoveItem(1, true);
        return true;
    }
    return false;
}

void BackPackController::RemoveAllItems() {
    for (const auto& cell : slots) {
        if (!cell) continue;
        cell->DeleteItem();
        cell->Refresh();
    }
}

void BackPackController::RemoveSomeItems() {
    for (const auto& cell : slots)
        if (cell) cell->RemoveItemByRatio();
}

int BackPackController::GetFreeSlotsCount() const { return SlotCells::FreeUnlocked(slots); }
std::vector<SlotItem*> BackPackController::GetAllNoEmptySlots() const { return SlotCells::Occupied(slots); }
SlotItem* BackPackController::GetSlotItemOnIndex(int index) const { return SlotCells::AtPosition(slotsParent.get(), index); }
void BackPackController::RefreshAllSlots() { SlotCells::RefreshAll(slots); }

void BackPackController::ActivPanel(bool value) {
    if (backPackPanel) backPackPanel->SetActive(value);
}

SlotItem* BackPackController::GetFirstSlotItem() { return SlotCells::ChainHead(lastFirstSlot, slots); }

SlotItem* BackPackController::GetFirstFoundRandomItem() const {
    const int n = static_cast<int>(slots.size());
    if (n == 0) return nullptr;
    // The search starts at a random cell and wraps round: with 4 cells and start 3 it looks at 3,
    // 0, 1, 2. A cell behind a run of free ones is therefore picked more often: if only 0 and 3
    // are filled, starts 1, 2 and 3 all end at 3.
    const int start = engine::Random::Range(0, n);
    for (int i = 0; i < n; ++i) {
        SlotItem* cell = slots[static_cast<size_t>((start + i) % n)].get();
        if (cell && !cell->free) return cell;
    }
    return nullptr;
}

void BackPackController::CheckItemsStoredActions() { SlotCells::AgeFood(slots, true); }

void BackPackController::TransferFoodToFridgeFromBackpack() {
    StorageController* storage = EquipmentManager::instance().storageController.get();
    if (!storage) return;
    // The food cells are collected first and handed over as one list, so the move does not change
    // cells while this loop is still testing them.
    std::vector<SlotItem*> food;
    for (const auto& cell : slots)
        if (cell && !cell->free && IsFood(cell->holdItem)) food.push_back(cell.get());
    storage->MoveFoodToFridge(food, itemsToRemove_TransferFood, itemsToRemoveCount_TransferFood);
    SlotItem::CheckEmptyFields(backpackUnlockSlotsCoun, GetFirstSlotItem());
}

void BackPackController::PreperToSaveItemData() {
    ItemSaveBackpackStore& store = UserPreferences::instance().playerData.savedBackPackItems;
    store.Clear();
    if (!slots.empty()) {
        // Follows the chain, not the vector. The index saved is myIndex, which loading uses as a
        // position in slots, so both orders have to agree.
        for (SlotItem* cell = GetFirstSlotItem(); cell; cell = cell->localRightNeighber.get()) {
            if (!cell->free && cell->holdItem) store.SaveRow(cell->SaveRow(cell->myIndex));
        }
    }
    if (actualBackpack) store.actualBackpack = actualBackpack->Id;
    if (lastBackpack) store.lastBackpack = lastBackpack->Id;
}

// Three passes: mark all cells free, fill those named by valid rows, then clear the ones still
// free. A bad row is logged and skipped without stopping the rest.
void BackPackController::LoadSavedItemData() {
    for (const auto& cell : slots)
        if (cell) cell->MarkFree();
    const GameDataManager& data = GameDataManager::instance();
    const ItemSaveBackpackStore& store = UserPreferences::instance().playerData.savedBackPackItems;
    for (const ItemSaveDataModel& row : store.GetData()) {
        // Rows of any other equipment type are passed over without a log entry, as they do not
        // belong to these cells.
        if (row.equipmentType != EquipmentType::Store) continue;
        const auto skip = [&row](const char* why) {
            engine::Debug::LogError(fmt::format("Saved backpack row {0} x{1} (index {2}) {3} and is skipped", row.itemDataId,
                                                row.count, row.selfIndex, why));
        };
        // The range is tested before the cast and the access, so a negative index never reaches
        // the vector.
        if (row.selfIndex < 0 || row.selfIndex >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(row.selfIndex)]) {
            skip("has no cell");
            continue;
        }
        const ItemData* item = data.TryGetItemDataById(row.itemDataId);
        if (!item || row.count <= 0) {
            skip(item ? "holds no units" : "names an unknown item");
            continue;
        }
        SlotItem* cell = slots[static_cast<size_t>(row.selfIndex)].get();
        cell->TakeSavedRow(row, item);
        cell->Repair(row.isRepair);
        cell->Refresh();
    }
    for (const auto& cell : slots)
        if (cell && cell->free) cell->ClearSlot(false);
    // The cast gives null for an unknown id or an item that is not a backpack, and the current
    // backpack then stays. SetNewBackpack is not used, since it would overwrite lastBackpack,
    // which is restored separately below.
    if (const auto* worn = dynamic_cast<const BackpackItemData*>(data.TryGetItemDataById(store.actualBackpack))) {
        actualBackpack = worn;
        for (WorkshopShelter* workshop : workshopShelters)
            if (workshop) workshop->UpdateBackpackCraftingItem(worn->nextBackpackUpgrade);
        CheckSlotsCount();
    }
    if (const auto* before = dynamic_cast<const BackpackItemData*>(data.TryGetItemDataById(store.lastBackpack)))
        lastBackpack = before;
}
