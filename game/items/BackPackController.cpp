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
#include "game/items/StorageController.h"
#include "game/shelter/rooms/workshop/WorkshopShelter.h"

namespace {
bool IsFood(const ItemData* item) { return item && item->storageType == StorageType::Fridge; }
}  // namespace

void BackPackController::Awake() { EquipmentManager::instance().RegisterBackPackController(this); }

void BackPackController::AddBackPackSlots(int count) {
    if (!slotsParent) return;
    const std::string& tag = slotsParent->gameObject()->tag();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(slotItemPrefab, slotsParent.get());
        SlotItem* cell = go ? go->GetComponent<SlotItem>() : nullptr;
        if (!cell) break;
        go->setTag(tag);
        if (lastAddedSlot) {
            lastAddedSlot->localRightNeighber = cell;
            cell->localLeftNeighber = lastAddedSlot;
        }
        cell->LockSlot(true);
        cell->InitIndexes();
        lastAddedSlot = cell;
        if (!lastFirstSlot) lastFirstSlot = cell;
        slots.emplace_back(cell);
    }
    slotsCount = static_cast<int>(slots.size());
}

void BackPackController::CheckSlotsCount() {
    const int usable = BackpackItemData::SlotsCount(actualBackpack);
    for (int i = 0; i < usable && i < static_cast<int>(slots.size()); ++i)
        if (slots[static_cast<size_t>(i)]) slots[static_cast<size_t>(i)]->LockSlot(false);
    backpackMaxSlotsCount = static_cast<int>(slots.size());
    backpackUnlockSlotsCoun = usable;
}

void BackPackController::SetNewBackpack(const BackpackItemData* newBackpack) {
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
    if (!item || slots.empty()) return nullptr;
    for (SlotItem* cell = GetFirstSlotItem(); cell; cell = cell->localRightNeighber.get()) {
        if (!cell->free || cell->isSlotLock) continue;
        cell->holdItem = item;
        cell->SetItemsCount(1);
        cell->itemCondition = condition;
        cell->free = false;
        cell->Refresh();
        return cell;
    }
    return nullptr;
}

void BackPackController::StackItem(SlotItem* slotItem, const ItemData* item, int count) {
    ItemAddRule::StackIntoChain(GetFirstSlotItem(), slotItem, item, count);
}

int BackPackController::GetItemsCount(const std::string& id) const {
    int units = 0;
    for (const auto& cell : slots)
        if (cell && !cell->free && cell->holdItem && cell->holdItem->Id == id) units += cell->ItemsCount();
    return units;
}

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

int BackPackController::GetFreeSlotsCount() const {
    int count = 0;
    for (const auto& cell : slots)
        if (cell && cell->free && !cell->isSlotLock) ++count;
    return count;
}

std::vector<SlotItem*> BackPackController::GetAllNoEmptySlots() const {
    std::vector<SlotItem*> occupied;
    for (const auto& cell : slots)
        if (cell && !cell->free) occupied.push_back(cell.get());
    return occupied;
}

SlotItem* BackPackController::GetSlotItemOnIndex(int index) const {
    if (!slotsParent || index < 0 || index >= slotsParent->childCount()) return nullptr;
    return slotsParent->GetChild(index)->gameObject()->GetComponent<SlotItem>();
}

void BackPackController::RefreshAllSlots() {
    for (const auto& cell : slots)
        if (cell) cell->Refresh();
}

void BackPackController::ActivPanel(bool value) {
    if (backPackPanel) backPackPanel->SetActive(value);
}

SlotItem* BackPackController::GetFirstSlotItem() {
    SlotItem* cell = lastFirstSlot.get();
    if (!cell) {
        for (auto it = slots.rbegin(); it != slots.rend(); ++it)
            if (*it && !(*it)->localLeftNeighber) {
                cell = it->get();
                break;
            }
    }
    while (cell && cell->localLeftNeighber) cell = cell->localLeftNeighber.get();
    lastFirstSlot = cell;
    return cell;
}

SlotItem* BackPackController::GetFirstFoundRandomItem() const {
    const int n = static_cast<int>(slots.size());
    if (n == 0) return nullptr;
    const int start = engine::Random::Range(0, n);
    for (int i = 0; i < n; ++i) {
        SlotItem* cell = slots[static_cast<size_t>((start + i) % n)].get();
        if (cell && !cell->free) return cell;
    }
    return nullptr;
}

void BackPackController::CheckItemsStoredActions() {
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        SlotItem* cell = it->get();
        if (!cell) continue;
        if (!cell->free && cell->storageType == StorageType::Storage && IsFood(cell->holdItem) &&
            cell->holdItem->haveCondition)
            cell->ConsumeCondition(cell->holdItem->conditionLose);
        cell->Refresh();
    }
}

void BackPackController::TransferFoodToFridgeFromBackpack() {
    StorageController* storage = EquipmentManager::instance().storageController.get();
    if (!storage) return;
    std::vector<SlotItem*> food;
    for (const auto& cell : slots)
        if (cell && !cell->free && IsFood(cell->holdItem)) food.push_back(cell.get());
    for (SlotItem* cell : food) {
        const int units = cell->ItemsCount();
        const int left = storage->AddToStorageType(cell->holdItem, units, cell->itemCondition, StorageType::Fridge);
        if (units - left > 0) {
            itemsToRemove_TransferFood.push(cell);
            itemsToRemoveCount_TransferFood.push(units - left);
        }
        if (left > 0) break;
    }
    while (!itemsToRemove_TransferFood.empty()) {
        if (SlotItem* cell = itemsToRemove_TransferFood.front().get())
            cell->RemoveItemNoReposition(itemsToRemoveCount_TransferFood.front(), true);
        itemsToRemove_TransferFood.pop();
        itemsToRemoveCount_TransferFood.pop();
    }
    SlotItem::CheckEmptyFields(backpackUnlockSlotsCoun, GetFirstSlotItem());
}

void BackPackController::PreperToSaveItemData() {
    ItemSaveBackpackStore& store = UserPreferences::instance().playerData.savedBackPackItems;
    store.Clear();
    if (!slots.empty()) {
        for (SlotItem* cell = GetFirstSlotItem(); cell; cell = cell->localRightNeighber.get()) {
            if (cell->free || !cell->holdItem) continue;
            ItemSaveDataModel row;
            row.count = cell->ItemsCount();
            row.equipmentType = EquipmentType::Store;
            row.condition = cell->itemCondition;
            row.itemDataId = cell->holdItem->Id;
            row.selfIndex = cell->myIndex;
            row.storeType = cell->storageType;
            row.isRepair = cell->isRepair;
            store.SaveRow(std::move(row));
        }
    }
    if (actualBackpack) store.actualBackpack = actualBackpack->Id;
    if (lastBackpack) store.lastBackpack = lastBackpack->Id;
}

void BackPackController::LoadSavedItemData() {
    for (const auto& cell : slots)
        if (cell) cell->MarkFree();
    const GameDataManager& data = GameDataManager::instance();
    const ItemSaveBackpackStore& store = UserPreferences::instance().playerData.savedBackPackItems;
    for (const ItemSaveDataModel& row : store.GetData()) {
        if (row.equipmentType != EquipmentType::Store) continue;
        const auto skip = [&row](const char* why) {
            engine::Debug::LogError(fmt::format("Saved backpack row {0} x{1} (index {2}) {3} and is skipped", row.itemDataId,
                                                row.count, row.selfIndex, why));
        };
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
        cell->free = false;
        cell->holdItem = item;
        cell->AddItem(row.count);
        cell->storageType = row.storeType;
        cell->itemCondition = row.condition;
        cell->Repair(row.isRepair);
        cell->Refresh();
    }
    for (const auto& cell : slots)
        if (cell && cell->free) cell->ClearSlot(false);
    if (const auto* worn = dynamic_cast<const BackpackItemData*>(data.TryGetItemDataById(store.actualBackpack))) {
        actualBackpack = worn;
        for (WorkshopShelter* workshop : workshopShelters)
            if (workshop) workshop->UpdateBackpackCraftingItem(worn->nextBackpackUpgrade);
        CheckSlotsCount();
    }
    if (const auto* before = dynamic_cast<const BackpackItemData*>(data.TryGetItemDataById(store.lastBackpack)))
        lastBackpack = before;
}
