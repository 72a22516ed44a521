/*
 * Keeps the shelter's item cells in three sections, adding, filling, showing, saving and removing
 * them. A cell is held in the list of all cells, in its section's list and in its section's chain,
 * so adding or destroying cells has to update all three together with the remembered first and
 * last cells. Item units enter through the chain head, while counts and unlocking go through the
 * section lists. The order of batches decides the offset that turns a display position into a
 * saved index and back. Cells must therefore be built before a load, in the order and sizes they
 * had at the save.
 */
#include "game/items/StorageController.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/assets/Templates.h"
#include "engine/core/Debug.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/HelpFunc.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ItemData.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Equipment_UI.h"
#include "game/items/ItemAddRule.h"
#include "game/items/SlotCells.h"
#include "game/player/PlayerCurrency.h"
#include "game/shelter/SheltersManager.h"

namespace {

// The order in which the sections are written to the save. Each value here must have a list in
// SectionSlots, because the save uses the returned pointer without a null check.
constexpr StorageType kSections[] = {StorageType::Storage, StorageType::Weapon, StorageType::Fridge};

void ShowPart(engine::GameObject* part, bool value) {
    if (part) part->SetActive(value);
}

// Food is told by the section its item definition belongs to, not by where the cell lies, so food
// lying in the Storage section counts too.
bool IsFood(const ItemData* item) { return item && item->storageType == StorageType::Fridge; }

// Null while the equipment screen or its swiper does not exist; callers test the result and then
// leave out the paging.
SwipeEquipmentSlots* Pager() {
    Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get();
    return screen ? screen->swiper.get() : nullptr;
}

}  // namespace

void StorageController::Awake() { EquipmentManager::instance().RegisterStorageController(this); }

// --- sections ---------------------------------------------------------------------------------

std::vector<engine::Ref<SlotItem>>* StorageController::SectionSlots(StorageType type) {
    switch (type) {
    case StorageType::Storage: return &storageSlots;
    case StorageType::Weapon: return &weaponSlots;
    case StorageType::Fridge: return &fridgeSlots;
    default: return nullptr;
    }
}

// Shares the switch of the non-const overload; the cast changes nothing, and the result is const
// again.
const std::vector<engine::Ref<SlotItem>>* StorageController::SectionSlots(StorageType type) const {
    return const_cast<StorageController*>(this)->SectionSlots(type);
}

// Gives the address of the stored reference, so callers can replace the remembered cell as well as
// read it. It accepts the same three types as SectionSlots, which is why code that has already
// checked the list uses the result directly.
engine::Ref<SlotItem>* StorageController::FirstRef(StorageType type) {
    switch (type) {
    case StorageType::Storage: return &lastFirstStorageSlot;
    case StorageType::Weapon: return &lastFiestWeaponSlot;
    case StorageType::Fridge: return &lastFirstFoodSlot;
    default: return nullptr;
    }
}

engine::Ref<SlotItem>* StorageController::LastRef(StorageType type) {
    switch (type) {
    case StorageType::Storage: return &lastAddedStorageSlot;
    case StorageType::Weapon: return &lastAddedWeaponSlot;
    case StorageType::Fridge: return &lastAddedFoodSlot;
    default: return nullptr;
    }
}

// Swaps can leave the remembered cell somewhere behind the head, so callers should ask here for
// the head instead of reading the lastFirst… fields. Null for a type that is not a section.
SlotItem* StorageController::GetFirstSlot(StorageType type) {
    engine::Ref<SlotItem>* first = FirstRef(type);
    const auto* list = SectionSlots(type);
    return first && list ? SlotCells::ChainHead(*first, *list) : nullptr;
}

SlotItem* StorageController::GetLastSlot(StorageType type) {
    // The remembered last cell stays in the chain when compaction moves it off the tail, so the
    // true tail is found from it; a new batch is linked after that tail.
    engine::Ref<SlotItem>* last = LastRef(type);
    if (!last) return nullptr;
    SlotItem* cell = last->get();
    while (cell && cell->localRightNeighber) cell = cell->localRightNeighber.get();
    *last = cell;
    return cell;
}

// Counts locked cells too. TransferFoodToFridgeFromStorage uses the Storage number as its limit of
// compaction passes, so it has to be renewed whenever a section's list changes size.
void StorageController::RecordSectionCount(StorageType type) {
    const auto* list = SectionSlots(type);
    const int total = list ? static_cast<int>(list->size()) : 0;
    switch (type) {
    case StorageType::Storage: storageCountNum = total; break;
    case StorageType::Weapon: weaponCountnum = total; break;
    case StorageType::Fridge: fridgeCountNum = total; break;
    default: break;
    }
}

void StorageController::AddSlotsToStorage(int count, StorageType type) {
    auto* list = SectionSlots(type);
    if (!list || !slotsParent) {
        engine::Debug::LogError(std::string("Storage cells can only be added to the Storage, Weapon or Fridge section, not ") +
                                ToString(type));
        return;
    }
    // One entry per call, whatever the count. SectionOffset reads this order, and
    // DestroyStorageSlots takes one entry out again.
    _storageSlotsOrder.push_back(type);
    const std::string& tag = slotsParent->gameObject()->tag();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(slotItemPrefab, slotsParent.get());
        SlotItem* cell = go ? go->GetComponent<SlotItem>() : nullptr;
        if (!cell) return;
        go->setTag(tag);
        // A name of its own (its creation number), so that a script can address the cell by path.
        go->setName("StorageSlot" + std::to_string(slots.size()));
        cell->storageType = type;
        cell->InitIndexes();
        // New cells start locked and are linked behind the present tail, which keeps the locked
        // cells together at the end of the chain until UnlockSlots opens some.
        cell->LockSlot(true);
        // The tail has to be looked up before LastRef is set to the new cell; afterwards the
        // lookup would find the new cell itself and link it to itself.
        if (SlotItem* last = GetLastSlot(type)) {
            last->localRightNeighber = cell;
            cell->localLeftNeighber = last;
        }
        *LastRef(type) = cell;
        // Only the first cell of an empty section becomes the remembered first cell; later batches
        // leave it alone.
        if (!*FirstRef(type)) *FirstRef(type) = cell;
        list->emplace_back(cell);
        slots.emplace_back(cell);
    }
    RecordSectionCount(type);
}

void StorageController::UnlockSlots(StorageType type, int count) {
    auto* list = SectionSlots(type);
    if (!list) return;
    const int wanted = std::max(count, 1);
    int unlocked = 0;
    // Goes through the section in creation order and passes over cells already open, so a repeated
    // call opens further cells. With 4 of 10 cells open, a count of 3 opens three more and leaves
    // 3 locked. When fewer locked cells remain than wanted, it opens those and stops.
    for (const auto& cell : *list) {
        if (unlocked >= wanted) break;
        if (!cell || !cell->isSlotLock) continue;
        cell->LockSlot(false);
        ++unlocked;
    }
}

bool StorageController::HaveFreeSlotsCount(StorageType type, int count) const {
    // The type test matters for a count of 0: another type has 0 free cells, and 0 >= 0 would
    // otherwise answer true.
    return IsSection(type) && GetFreeSlotsCountFor(type) >= count;
}

// Works in two steps: first it picks free cells without changing anything, then it unlinks and
// destroys them. The room's share is unlockSlots open cells and maxSlots - unlockSlots locked
// ones. For 4 and 10 that means 4 free open cells and 6 locked ones; if just 3 open cells are
// free, 9 are picked and the call returns false.
bool StorageController::DestroyStorageSlots(int unlockSlots, int maxSlots, StorageType type) {
    auto* list = SectionSlots(type);
    if (!list) return false;
    std::vector<SlotItem*> picked;
    int lockedPicked = 0;
    int unlockedPicked = 0;
    for (const auto& ref : slots) {
        if (static_cast<int>(picked.size()) >= maxSlots) break;
        SlotItem* cell = ref.get();
        if (!cell || cell->storageType != type || !cell->free) continue;
        if (cell->isSlotLock) {
            // Each kind has its own quota, so surplus locked cells can't stand in for open ones
            // that are still occupied.
            if (lockedPicked >= maxSlots - unlockSlots) continue;
            ++lockedPicked;
        } else {
            if (unlockedPicked >= unlockSlots) continue;
            ++unlockedPicked;
        }
        picked.push_back(cell);
    }
    if (static_cast<int>(picked.size()) < maxSlots) return false;
    // With nothing to remove, the batch order must stay as it is, so this return comes before the
    // erase.
    if (maxSlots <= 0) return true;

    // Removes the first entry of this type only; entries of the section's other batches stay.
    if (auto entry = std::find(_storageSlotsOrder.begin(), _storageSlotsOrder.end(), type); entry != _storageSlotsOrder.end())
        _storageSlotsOrder.erase(entry);
    for (SlotItem* cell : picked) {
        SlotItem* left = cell->localLeftNeighber.get();
        SlotItem* right = cell->localRightNeighber.get();
        // Joins the two neighbours so the chain has no gap. If the cell was the remembered first
        // or last one, that reference moves to the neighbour, or becomes empty when the section
        // loses its last cell.
        if (left) left->localRightNeighber = right;
        if (right) right->localLeftNeighber = left;
        if (FirstRef(type)->get() == cell) *FirstRef(type) = right;
        if (LastRef(type)->get() == cell) *LastRef(type) = left;
        const auto same = [cell](const engine::Ref<SlotItem>& r) { return r.get() == cell; };
        slots.erase(std::remove_if(slots.begin(), slots.end(), same), slots.end());
        list->erase(std::remove_if(list->begin(), list->end(), same), list->end());
        // Out of the parent at once, so the cells behind it take their new display positions now.
        cell->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(cell->gameObject());
    }
    RecordSectionCount(type);
    // Positions are renewed after all picked cells have left the parent, and for all sections,
    // since they share one parent and a removal shifts the cells of the others too.
    for (const auto& cell : slots)
        if (cell) cell->InitIndexes();
    return true;
}

// Counts open cells only, while the recorded total includes the locked ones. A room with 10 cells
// of which 4 are open gives 4 here and records 10.
int StorageController::GetStorageCount(StorageType type) {
    RecordSectionCount(type);
    const auto* list = SectionSlots(type);
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->begin(), list->end(), [](const auto& c) { return c && !c->isSlotLock; }));
}

int StorageController::GetStorageNofreeSlots(StorageType type) const {
    const auto* list = SectionSlots(type);
    if (!list) return 0;
    return static_cast<int>(
        std::count_if(list->begin(), list->end(), [](const auto& c) { return c && !c->isSlotLock && !c->free; }));
}

int StorageController::GetFreeSlotsCountFor(StorageType forType) const {
    const auto* list = SectionSlots(forType);
    return list ? SlotCells::FreeUnlocked(*list) : 0;
}

// The Storage section is counted once even when it is the priority type. With 4 free cells in
// Storage and 3 in Fridge, Fridge gives 7 and Storage gives 4.
int StorageController::GetFreeSlotsCount(StorageType priorityType) const {
    int count = GetFreeSlotsCountFor(StorageType::Storage);
    if (priorityType == StorageType::Fridge || priorityType == StorageType::Weapon) count += GetFreeSlotsCountFor(priorityType);
    return count;
}

SlotItem* StorageController::GetSlotItemOnIndex(int index) const { return SlotCells::AtPosition(slotsParent.get(), index); }
void StorageController::RefreshAllSlots() { SlotCells::RefreshAll(slots); }

// --- adding -----------------------------------------------------------------------------------

int StorageController::AddToStorageType(const ItemData* item, int count, float condition, StorageType type) {
    if (type == StorageType::Currency) {
        PlayerCurrency::AddMoney(count);
        return 0;
    }
    const auto* list = SectionSlots(type);
    if (!list || list->empty()) return count;
    const int left = ItemAddRule::AddToChain(GetFirstSlot(type), item, count, condition, false);
    // In the shelter the view switches to the section that was added to, even if nothing fitted.
    // While a location is active the shown section is left alone.
    if (!ExpeditionsManager::instance().actualLocationController) Select(type);
    return left;
}

// Only Weapon and Storage take single items; Fridge and other types return null, so callers have
// to test the result.
SlotItem* StorageController::AddToStorageTypeSingnleItem(const ItemData* item, float condition, StorageType type) {
    if (type != StorageType::Weapon && type != StorageType::Storage) return nullptr;
    return ItemAddRule::AddOneToFirstFree(GetFirstSlot(type), item, condition);
}

void StorageController::StackItemType(SlotItem* item, const ItemData* holdItem, int itemsCount, StorageType storageType) {
    const auto* list = SectionSlots(storageType);
    if (!list || list->empty()) return;
    ItemAddRule::StackIntoChain(GetFirstSlot(storageType), item, holdItem, itemsCount);
}

// --- ageing and food transfer -----------------------------------------------------------------

void StorageController::CheckItemsStoredActions() {
    // The Fridge and Weapon sections never age.
    SlotCells::AgeFood(slots, true);
}

void StorageController::MoveFoodToFridge(const std::vector<SlotItem*>& food, std::queue<engine::Ref<SlotItem>>& cells,
                                         std::queue<int>& counts) {
    for (SlotItem* cell : food) {
        const int units = cell->ItemsCount();
        // The rest tells how much went in. For a cell of 8 units with a rest of 3, 5 units are
        // queued for removal and the loop ends, as the fridge could not take the whole cell.
        const int left = AddToStorageType(cell->holdItem, units, cell->itemCondition, StorageType::Fridge);
        if (units - left > 0) {
            cells.push(cell);
            counts.push(units - left);
        }
        if (left > 0) break;
    }
    // Cells and counts are parallel queues and must be popped together, even when a cell reference
    // has become empty. Both end up empty, ready for the next transfer.
    while (!cells.empty()) {
        if (SlotItem* cell = cells.front().get()) cell->RemoveItemNoReposition(counts.front(), true);
        cells.pop();
        counts.pop();
    }
}

void StorageController::TransferFoodToFridgeFromStorage() {
    std::vector<SlotItem*> food;
    for (const auto& cell : slots)
        if (cell && !cell->free && cell->storageType == StorageType::Storage && IsFood(cell->holdItem))
            food.push_back(cell.get());
    MoveFoodToFridge(food, itemsToRemove_TransferFood, itemsToRemoveCount_TransferFood);
    // The removal left emptied cells between occupied ones, so the Storage chain is packed here in
    // one go. The section's cell count, locked ones included, is the upper limit of passes.
    SlotItem::CheckEmptyFields(storageCountNum, GetFirstStorageSlot());
    RefreshCountInfo();
}

// --- counts, paging and view ------------------------------------------------------------------

engine::Text* StorageController::CountText(StorageType type) const {
    switch (type) {
    case StorageType::Storage: return storageCount.get();
    case StorageType::Weapon: return weaponCount.get();
    case StorageType::Fridge: return foodCount.get();
    default: return nullptr;
    }
}

// Occupied open cells over all open cells: 7 used of 12 open gives "7/12". Locked cells appear in
// neither number.
std::string StorageController::CountInfo(StorageType type) {
    return fmt::format("{0}/{1}", GetStorageNofreeSlots(type), GetStorageCount(type));
}

void StorageController::RefreshCountInfo() {
    if (foodCount) foodCount->text = CountInfo(StorageType::Fridge);
    // Storage shows an empty text while it has no open cell; the other two sections show "0/0" in
    // that case.
    if (storageCount) storageCount->text = GetStorageCount(StorageType::Storage) > 0 ? CountInfo(StorageType::Storage) : "";
    if (weaponCount) weaponCount->text = CountInfo(StorageType::Weapon);
}

void StorageController::SetLocationCells(bool value) {
    // The page size is kept here for the page arithmetic and also passed to the pager; the two
    // have to stay equal, or page numbers and page counts would not match the cells shown.
    oneStuckValue = value ? 10 : 15;
    if (SwipeEquipmentSlots* pager = Pager()) pager->SetStuckSize(oneStuckValue);
    if (Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get()) screen->LocationCellsInfo(value);
}

void StorageController::ShowSection(StorageType type) {
    const int unlocked = GetStorageCount(type);
    engine::Text* countText = CountText(type);
    if (unlocked == 0) {
        ShowPart(noSuitableRoomPanel.get(), true);
        // Remembered for the panel's build button, which opens the shop for this section.
        targetStorageType = type;
        if (countText) countText->text = "";
    } else {
        ShowPart(noSuitableRoomPanel.get(), false);
        if (countText) countText->text = CountInfo(type);
        if (SwipeEquipmentSlots* pager = Pager()) {
            // The page of the last occupied cell, given that occupied cells are packed to the
            // front. At 10 cells a page, 10 occupied cells give 9 / 10 + 1 = 1 and 11 give 10 / 10
            // + 1 = 2. With none, -1 / 10 truncates to 0, which gives page 1.
            pager->DisplayPage((GetStorageNofreeSlots(type) - 1) / oneStuckValue + 1);
            pager->SetPagesCount(HelpFunc::DivisionUp(GetStorageSizeByType(type), oneStuckValue));
        }
    }
    // All sections lie under the same parent, so showing one means hiding the cells of the others.
    // This also runs when the section has no open cell.
    for (const auto& cell : slots) {
        if (!cell) continue;
        if (cell->storageType == type) cell->Unhide();
        else cell->Hide();
    }
}

void StorageController::Select(StorageType type) {
    if (SwipeEquipmentSlots* pager = Pager())
        pager->SetPagesCount(HelpFunc::DivisionUp(GetStorageSizeByType(type), oneStuckValue));
    ShowSection(type);
    // Has to follow ShowSection, which moves the pager to the last occupied page; a selection ends
    // on the first page.
    if (SwipeEquipmentSlots* pager = Pager()) pager->SetFirstPage();
    SheltersManager::instance().RefreshCraftingSheltersDisplay();
    // Each tab's look set once to its final state: switching a look off and on again would make the
    // interface rebuild its lists over the whole scene at every selection.
    const struct {
        StorageType section;
        engine::GameObject* info;
        engine::GameObject* select;
    } tabs[] = {{StorageType::Storage, storageInfo.get(), storageSelect.get()},
                {StorageType::Weapon, weaponInfo.get(), weaponSelect.get()},
                {StorageType::Fridge, foodInfo.get(), foodSelect.get()}};
    // Any other value selects the fridge's look, as it always has.
    const StorageType shown = IsSection(type) ? type : StorageType::Fridge;
    for (const auto& tab : tabs) {
        ShowPart(tab.info, tab.section != shown);
        ShowPart(tab.select, tab.section == shown);
    }
}

void StorageController::OnBuildStorageClick() {
    PlayClickAudio();
    ExpeditionsManager::instance().CloseMapUI();
    HideNotSuitablePanel();
    EquipmentManager::instance().CloseAll();
    SheltersManager& shelters = SheltersManager::instance();
    const SheltersTowerController* tower = shelters.sheltersTowerController.get();
    // The screens are already closed at this point, so with an obstacle on the road the click
    // closes them and opens no shop. Without a tower controller the shop opens.
    if (tower && tower->IsObstacleOnTheRoad()) return;
    shelters.OpenShopOnStorage(targetStorageType);
}

void StorageController::HideNotSuitablePanel() { ShowPart(noSuitableRoomPanel.get(), false); }

// Unhides the cells of all sections at once; the next selection narrows the view to one section
// again.
void StorageController::ShowStore() {
    for (const auto& cell : slots)
        if (cell) cell->Unhide();
}

void StorageController::ActivPanel(bool value) {
    ShowPart(storagePanel.get(), value);
    // The no-room panel is switched separately from the storage panel, so closing has to hide it
    // too. Opening does not bring it back; that happens when a section is selected.
    if (!value) HideNotSuitablePanel();
}

void StorageController::PlayClickAudio() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

// --- saving and loading -----------------------------------------------------------------------

int StorageController::GetStorageSizeByType(StorageType storageType) const {
    const auto* list = SectionSlots(storageType);
    return list ? static_cast<int>(list->size()) : -1;
}

// Saving subtracts this offset and loading adds it, so both must find the same batch order and
// section sizes.
bool StorageController::SectionOffset(StorageType type, int* offset) {
    // The section is found by its first batch. The first three batches keep the scheme of earlier
    // saves: the position less the cells of the sections of the batches before it. A section whose
    // first batch comes later (a fourth room of a kind not built before) has no such sum in that
    // scheme; its self index is the display position itself, which never reads -1, so an earlier
    // save's unaddressable rows (written as -1) still find no cell.
    const auto first = std::find(_storageSlotsOrder.begin(), _storageSlotsOrder.end(), type);
    if (first == _storageSlotsOrder.end()) {
        engine::Debug::LogError(fmt::format("Not found StorageTYpe {0}", ToString(type)));
        return false;
    }
    const auto k = first - _storageSlotsOrder.begin();
    *offset = 0;
    if (k > 2) return true;
    // Adds the whole section's size for each earlier batch. With 20 Storage cells and the order
    // Storage, Weapon, the Weapon offset is 20, and display position 23 is saved as 3. If those 20
    // cells came as two batches before Weapon, Storage is added twice and the offset is 40; the
    // saved index may then be negative, but loading adds the same 40 back.
    for (auto it = _storageSlotsOrder.begin(); it != first; ++it) *offset += GetStorageSizeByType(*it);
    return true;
}

int StorageController::GetSelfIndex(const SlotItem* slot, StorageType storageType) {
    int offset = 0;
    if (!slot || !SectionOffset(storageType, &offset)) return -1;
    return slot->myIndex - offset;
}

// The reverse of GetSelfIndex: self index 3 with offset 20 gives position 23. The result is not
// checked against the number of cells, so callers have to test the range.
int StorageController::ConvertIndex(int selfIndex, StorageType storageType) {
    int offset = 0;
    if (!SectionOffset(storageType, &offset)) return -1;
    return selfIndex + offset;
}

void StorageController::PreperToSaveItemData() {
    ItemSaveDataStore& store = UserPreferences::instance().playerData.savedStoreItems;
    // The store is rebuilt from nothing; without the clear, rows of the previous save would remain
    // beside the new ones.
    store.Clear();
    for (StorageType section : kSections) {
        const auto* list = SectionSlots(section);
        if (list->empty()) continue;
        int offset = 0;
        // Asked once per section instead of once per row, so a missing batch is logged a single
        // time. Its rows are still written, with self index -1.
        const bool addressable = SectionOffset(section, &offset);
        for (SlotItem* cell = GetFirstSlot(section); cell; cell = cell->localRightNeighber.get()) {
            if (cell->free || !cell->holdItem) continue;
            ItemSaveDataModel row = cell->SaveRow(addressable ? cell->myIndex - offset : -1);
            row.sibilingIndex = cell->myIndex;
            store.SaveRow(std::move(row));
        }
    }
}

// Expects the cells to exist already. It finds them by creation order in `slots`, while the saved
// index comes from the display position; the two agree for newly built cells, as long as no swap
// has changed the display order.
void StorageController::LoadSavedItemData() {
    for (const auto& cell : slots)
        if (cell) cell->MarkFree();
    // The sections' offsets once, rather than per row; an offset of a section without a batch
    // stays unknown and logs its line at the first row that needs it.
    std::optional<int> offsets[3];
    const auto convert = [&](const ItemSaveDataModel& row) {
        if (!IsSection(row.storeType)) return -1;
        // The enum value is the array index, so the three sections must keep the values 0 to 2.
        std::optional<int>& offset = offsets[static_cast<int>(row.storeType)];
        if (!offset) {
            int value = 0;
            // A failed lookup leaves the entry empty, so the next row of that section asks again.
            if (!SectionOffset(row.storeType, &value)) return -1;
            offset = value;
        }
        return row.selfIndex + *offset;
    };
    const GameDataManager& data = GameDataManager::instance();
    for (const ItemSaveDataModel& row : UserPreferences::instance().playerData.savedStoreItems.GetData()) {
        // Rows of other equipment types are passed over without a log line; the messages below
        // concern storage rows only.
        if (row.equipmentType != EquipmentType::Store) continue;
        const auto skip = [&row](const char* why) {
            engine::Debug::LogError(fmt::format("Saved storage row {0} x{1} (section {2}, index {3}) {4} and is skipped",
                                                row.itemDataId, row.count, ToString(row.storeType), row.selfIndex, why));
        };
        const int index = convert(row);
        if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(index)]) {
            skip("has no cell");
            continue;
        }
        SlotItem* cell = slots[static_cast<size_t>(index)].get();
        // Catches an index that is in range but belongs elsewhere. A Weapon row saved with -1 and
        // an offset of 20 leads to index 19, a Storage cell, and is skipped instead of filling it.
        if (cell->storageType != row.storeType) {
            skip("points at a cell of another section");
            continue;
        }
        const ItemData* item = data.TryGetItemDataById(row.itemDataId);
        if (!item || row.count <= 0) {
            skip(item ? "holds no units" : "names an unknown item");
            continue;
        }
        cell->TakeSavedRow(row, item);
        cell->Refresh();
        cell->Repair(row.isRepair);
    }
    // Cells that got no row were only marked free at the start and may still show their old
    // content, so their view is cleared now.
    for (const auto& cell : slots)
        if (cell && cell->free) cell->ClearSlot(false);
}
