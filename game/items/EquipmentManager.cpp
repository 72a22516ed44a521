/*
 * Fronts the hand, backpack, storage and found-items controllers, so that callers can add, remove,
 * count, save and show items in one place. It waits for the four controllers when the main scene
 * runs, and from then on Update drives timed item actions and queued removals. Consumption is
 * planned first and queued as pairs of cell and count; the cells change in a later Update, which
 * then closes the gaps and refreshes the storage and armor displays. Item counts by id are a
 * snapshot that has to be rebuilt before it is read. Calls that find their controller unset do
 * nothing or return a neutral result.
 */
#include "game/items/EquipmentManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/runtime/Time.h"
#include "game/expeditions/CurrentLocationItemsFound.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AddCashAnimator_UI.h"
#include "game/frame/AddToStorageAnimator_UI.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ItemKinds.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/PlayerManager.h"
#include "game/shelter/RoomMechnicsManager.h"

namespace {

// Holds the expedition's found-items tally still for as long as it lives, when asked to.
class TallyHold {
public:
    // The flag's earlier value is kept even when no hold is asked for, but it is written back just
    // when hold_ is set. Restoring that value instead of false lets one hold live inside another:
    // the inner one leaves the flag true for the outer one.
    explicit TallyHold(bool hold) : tally_(ExpeditionsManager::instance().AcquiredEquipmentInExpedition) {
        held_ = tally_.ChangeItemsOnFinish;
        hold_ = hold;
        if (hold_) tally_.ChangeItemsOnFinish = true;
    }
    ~TallyHold() {
        if (hold_) tally_.ChangeItemsOnFinish = held_;
    }
    // A copy would restore the flag a second time, possibly after someone else had changed it.
    TallyHold(const TallyHold&) = delete;
    TallyHold& operator=(const TallyHold&) = delete;

private:
    AcquiredEquipmentInExpedition& tally_;
    bool held_ = false;
    bool hold_ = false;
};

// Merges by definition pointer, so a table keeps one row per item in the order first added: adding
// 2 and then 3 of one item leaves a single row of 5.
void AddTo(ItemCountTable& table, const ItemData* item, int count) {
    for (auto& [known, total] : table)
        if (known == item) {
            total += count;
            return;
        }
    table.emplace_back(item, count);
}

// Drops references that no longer point to a cell and keeps the order of the rest. The raw
// pointers own nothing, so use the list at once and do not store it.
std::vector<SlotItem*> Cells(const std::vector<engine::Ref<SlotItem>>& refs) {
    std::vector<SlotItem*> cells;
    cells.reserve(refs.size());
    for (const auto& ref : refs)
        if (ref) cells.push_back(ref.get());
    return cells;
}

// Both tests are needed before holdItem is read: a cell not marked free may still have no item
// definition.
bool Occupied(const SlotItem* cell) { return cell && !cell->free && cell->holdItem; }

}  // namespace

// --- start-up ---------------------------------------------------------------------------------

void EquipmentManager::InitEquipmentManager() {
    // The callback captures this, so the manager has to be alive whenever the main scene runs.
    GameManager::instance().RegisterOnMainSceneRun([this] { OnMainSceneRun(); });
}

void EquipmentManager::OnMainSceneRun() {
    // A wait left over from an earlier scene start is stopped first; otherwise two routines could
    // both reach WhenManagerIsReady.
    if (readyRoutine_) StopCoroutine(readyRoutine_);
    readyRoutine_ = StartCoroutine(AfterAsignVariables());
}

// The waits stand in a row, yet the controllers may be set in any order, as the last line is
// reached once each condition has been met. equipment_UI and itemEffectsController are not waited
// for, which is why their uses test for null.
engine::Routine EquipmentManager::AfterAsignVariables() {
    co_await engine::Until([this] { return static_cast<bool>(backPackController); });
    engine::Debug::Log("backPackController is Ready");
    co_await engine::Until([this] { return static_cast<bool>(storageController); });
    engine::Debug::Log("storageController is Ready");
    co_await engine::Until([this] { return static_cast<bool>(onHandController); });
    engine::Debug::Log("onHandController is Ready");
    co_await engine::Until([this] { return static_cast<bool>(youFoundController); });
    engine::Debug::Log("youFoundController is Ready");
    WhenManagerIsReady();
}

void EquipmentManager::WhenManagerIsReady() {
    // The steps build on each other: zeroed counts, then backpack cells, then the check of how
    // many are usable, then the redraw. isReady comes last because it opens Update, which works on
    // these controllers.
    InitStoredItems();
    // The backpack's cells are made once per run, however often the main scene starts.
    if (backPackController->GetSlots().empty()) backPackController->AddBackPackSlots(BackPackController::BackpackCellsCount);
    backPackController->CheckSlotsCount();
    RefreshAllEquipment();
    isReady = true;
}

// --- per frame --------------------------------------------------------------------------------

void EquipmentManager::Update() {
    if (!isReady) return;
    storedItemActionsTimer += engine::Time::deltaTime();
    // The timer restarts from 0 instead of carrying the excess over, so a long frame triggers one
    // round of actions, not several to catch up.
    if (storedItemActionsTimer >= StoredItemActionsSeconds) {
        if (onHandController) onHandController->CheckItemsStoredActions();
        if (storageController) storageController->CheckItemsStoredActions();
        if (backPackController) backPackController->CheckItemsStoredActions();
        storedItemActionsTimer = 0;
    }
    // Removals queued since the last check are applied here, outside the caller's own loop over
    // the cells. A compaction request alone does not start the work; it waits for a removal to go
    // with it.
    if (!itemsToRemove.empty() || !itemsToRemove_Refresh.empty()) ApplyQueuedRemovals();
}

void EquipmentManager::ApplyQueuedRemovals() {
    // Has to run before the cell is emptied, since it reads the item and the count from it. The
    // clamp keeps the tally true when more is asked than the cell holds: asking 5 of a cell with 3
    // reports -3.
    const auto report = [](SlotItem* cell, int count) {
        const int units = std::min(count, cell->ItemsCount());
        if (cell->holdItem && units > 0) CurrentLocationItemsFound::AddItemData(cell->holdItem, -units);
    };
    // This queue holds planned takings from several cells. Items must stay where they are until it
    // is empty, because later entries name cells, not items: closing a gap halfway would put a
    // different item under a planned cell. The gaps are closed further down.
    while (!itemsToRemove.empty()) {
        SlotItem* cell = itemsToRemove.front().get();
        const int count = itemsToRemoveCount.front();
        itemsToRemove.pop();
        itemsToRemoveCount.pop();
        // The cell may have gone since it was queued. Both queues are popped before this test so
        // that cells and counts stay paired.
        if (!cell) continue;
        // Hand cells are left out of the found-items tally; the other kinds are reported before
        // the units go.
        if (!dynamic_cast<SlotItemHoldItem*>(cell)) report(cell, count);
        cell->RemoveItemNoReposition(count, true);
        refreshStorageInfo = true;
    }
    // Entries from RemovItemFromSlot, which stand alone and so use the plain RemoveItem. Cells of
    // the found panel are left out of the tally here as well as hand cells.
    while (!itemsToRemove_Refresh.empty()) {
        SlotItem* cell = itemsToRemove_Refresh.front().get();
        const int count = itemsToRemoveCount_Refresh.front();
        itemsToRemove_Refresh.pop();
        itemsToRemoveCount_Refresh.pop();
        if (!cell) continue;
        if (!dynamic_cast<SlotItemHoldItem*>(cell) && !cell->CompareTag(YOUFOUNDTAG)) report(cell, count);
        cell->RemoveItem(count, true);
        refreshStorageInfo = true;
    }
    // Set when at least one removal reached a live cell; without one there is nothing to redraw.
    if (!refreshStorageInfo) return;
    // The two lists run in parallel: a section's first cell and the number of passes for it. They
    // are cleared together, or the next round would pair cells with the wrong passes.
    for (size_t i = 0; i < slotsToCheckEmptyFields.size(); ++i)
        SlotItem::CheckEmptyFields(iterationValueToCheckEmptyFields[i], slotsToCheckEmptyFields[i].get());
    slotsToCheckEmptyFields.clear();
    iterationValueToCheckEmptyFields.clear();
    if (storageController) storageController->RefreshCountInfo();
    // The units removed may have included worn armor, so its display is refreshed after the cells
    // have settled.
    PlayerManager::instance().RefreshArmorInfo();
    refreshStorageInfo = false;
}

// --- adding -----------------------------------------------------------------------------------

int EquipmentManager::AddToStorage(const ItemData* item, int count, bool addFromQuestInExpedition) {
    // The return value is the number of units that found no place, so a missing item gives the
    // full count back and 0 means that everything went in.
    if (!item) return count;
    if (item->storageType == StorageType::Currency) {
        // The quest flag matters for currency alone; for other items it is not read here.
        if (addFromQuestInExpedition) CurrentLocationItemsFound::AddItemData(item, count);
        PlayerCurrency::AddMoney(count);
        return 0;
    }
    StorageController* storage = storageController.get();
    if (!storage) return count;
    switch (item->storageType) {
    case StorageType::Weapon:
    case StorageType::Fridge: {
        // Weapons and food try their own section first and the general section takes the overflow.
        // With 5 units of food and fridge room for 3, 2 go on to Storage; if 1 fits there, the
        // caller gets 1 back.
        const int left = storage->AddToStorageType(item, count, 1.0f, item->storageType);
        return left > 0 ? storage->AddToStorageType(item, left, 1.0f, StorageType::Storage) : 0;
    }
    default: return storage->AddToStorageType(item, count, 1.0f, StorageType::Storage);
    }
}

// Here the type argument decides, not the item's own storageType, and nothing overflows into
// another section: what does not fit is returned. Currency goes straight to the wallet and leaves
// no rest.
int EquipmentManager::AddToStorageType(const ItemData* item, int count, float condition, StorageType type) {
    if (type == StorageType::Currency) {
        PlayerCurrency::AddMoney(count);
        return 0;
    }
    return storageController ? storageController->AddToStorageType(item, count, condition, type) : count;
}

int EquipmentManager::AddToBackpack(const ItemData* item, int count, float condition, bool canAddToFountItems) {
    if (!backPackController) return count;
    const int left = backPackController->AddToBackpack(item, count, condition);
    // The tally gets what went in, not what was asked: of 5 units with 2 left over, 3 are
    // reported.
    if (canAddToFountItems && count - left > 0) CurrentLocationItemsFound::AddItemData(item, count - left);
    return left;
}

int EquipmentManager::AddToOnHand(const ItemData* item, int count, float condition) {
    return onHandController ? onHandController->AddToOnHand(item, count, condition) : count;
}

int EquipmentManager::AddToOnHand(const ItemData* item, int count, float condition, const ItemData*& switchItem,
                                  float& switchCondition, int& switchCount) {
    // The out parameters are set before the controller is tested, so a caller can read them after
    // any return and find "nothing switched".
    switchItem = nullptr;
    switchCondition = 1;
    switchCount = 0;
    if (!onHandController) return count;
    return onHandController->AddToOnHand(item, count, condition, switchItem, switchCondition, switchCount);
}

// Returns null when the found panel's controller is unset, so callers have to test the cell before
// using it. The single-item adders below follow the same rule.
SlotItem* EquipmentManager::AddItemToYouFound(const ItemData* item, int count, float condition, bool isFound) {
    return youFoundController ? youFoundController->AddItemToYouFound(item, count, condition, isFound) : nullptr;
}

SlotItem* EquipmentManager::AddToBackpackSingleItem(const ItemData* item, float condition) {
    return backPackController ? backPackController->AddToBackPackSingnleItem(item, condition) : nullptr;
}

SlotItem* EquipmentManager::AddToStorageSingnleItemType(const ItemData* item, float condition, StorageType type) {
    return storageController ? storageController->AddToStorageTypeSingnleItem(item, condition, type) : nullptr;
}

void EquipmentManager::StackItemType(SlotItem* item, const ItemData* holdItem, int itemsCount, StorageType storageType) {
    if (storageController) storageController->StackItemType(item, holdItem, itemsCount, storageType);
}

void EquipmentManager::AddItemsToBackpack(const ItemCountTable& itemsToAdd, bool tempDisabledGatherItems) {
    // Lives until the function returns, so it covers the whole loop; an unnamed temporary would
    // end the hold before the first item is added.
    const TallyHold hold(tempDisabledGatherItems);
    for (const auto& [item, count] : itemsToAdd)
        if (count != 0) AddToBackpack(item, count, 1.0f, true);
}

// --- removing ---------------------------------------------------------------------------------

void EquipmentManager::RemovItemFromSlot(SlotItem* slot, int count) {
    if (!slot) return;
    // The removal is put off until ApplyQueuedRemovals, so the cell still shows its old count
    // after this call. The cell and its count go in as a pair, since the two queues are popped
    // together.
    itemsToRemove_Refresh.push(slot);
    itemsToRemoveCount_Refresh.push(count);
}

// Acts at once, unlike the queued removals, and takes a single unit. False means that the id was
// not found or that there is no backpack.
bool EquipmentManager::RemoveItemFromBackPack(const std::string& id) {
    return backPackController && backPackController->RemoveItem(id);
}

bool EquipmentManager::RemoveItemFromOnHand(const std::string& id) {
    return onHandController && onHandController->RemoveItem(id);
}

void EquipmentManager::DeleteItemsFromBackPack() {
    if (backPackController) backPackController->RemoveAllItems();
}

void EquipmentManager::DeleteItemsFromHand() {
    if (onHandController) onHandController->RemoveAllItems();
}

void EquipmentManager::DeleteSomeItemsFromBackPack() {
    if (backPackController) backPackController->RemoveSomeItems();
}

void EquipmentManager::DeleteSomeItemsFromHand() {
    if (onHandController) onHandController->RemoveSomeItems();
}

// Returns what was really taken, which may be less than asked: a request for 5 with 3 in the
// backpack gives a row of 3, and items of which none was found get no row. The parameter hides the
// member queue of the same name, so nothing in here is queued.
ItemCountTable EquipmentManager::RemoveItemsFromBackPack(const ItemCountTable& itemsToRemove,
                                                         bool tempDisabledGatherItems) {
    const TallyHold hold(tempDisabledGatherItems);
    ItemCountTable taken;
    for (const auto& [item, count] : itemsToRemove) {
        if (!item || count <= 0) continue;
        if (item->storageType == StorageType::Currency) {
            // Money is all or nothing: the row is added with the full count when ConsumeMoney
            // succeeds, and left out otherwise.
            if (PlayerCurrency::ConsumeMoney(count)) AddTo(taken, item, count);
            continue;
        }
        int units = 0;
        // RemoveItem takes one unit per call and may move on to another cell between calls, so the
        // units are counted by success.
        for (int i = 0; i < count; ++i)
            if (RemoveItemFromBackPack(item->Id)) ++units;
        if (units > 0) AddTo(taken, item, units);
    }
    return taken;
}

void EquipmentManager::RemoveCraftItem(const ItemData* item) {
    if (!item) return;
    engine::Debug::Log("ADD_ITEM craft " + item->name);
    // Touches the saved crafting data alone; no cell changes.
    UserPreferences::instance().playerData.craftingSaveData.RemoveCraftingItem(*item);
}

void EquipmentManager::AddItemListAndClearToOnHand(const std::vector<SlotItemHoldItem*>& newSlots) {
    if (onHandController) onHandController->AddItemListAndClearToOnHand(newSlots);
}

// --- storage sections -------------------------------------------------------------------------

void EquipmentManager::AddNewSlots(StorageType type, int count) {
    // AddSlotsToStorage takes the count first, whereas UnlockSlots below takes the type first.
    if (storageController) storageController->AddSlotsToStorage(count, type);
}

void EquipmentManager::UnlockSlots(StorageType type, int count) {
    if (storageController) storageController->UnlockSlots(type, count);
}

// False also when there is no storage, so a caller never counts on room that cannot be used.
bool EquipmentManager::HaveFreeSlotsCount(StorageType type, int count) const {
    return storageController && storageController->HaveFreeSlotsCount(type, count);
}

bool EquipmentManager::DestroyStorageSlots(int unlockSlots, int maxSlots, StorageType type) {
    return storageController && storageController->DestroyStorageSlots(unlockSlots, maxSlots, type);
}

int EquipmentManager::GetStorageCount(StorageType storageType) {
    return storageController ? storageController->GetStorageCount(storageType) : 0;
}

int EquipmentManager::GetStorageNotFreeCount(StorageType storageType) const {
    return storageController ? storageController->GetStorageNofreeSlots(storageType) : 0;
}

// The order sets who comes first when the fridge is short of room: food in storage, then in the
// backpack, then in the hand.
void EquipmentManager::TransferFoodToFridgeFromStorage() {
    if (storageController) storageController->TransferFoodToFridgeFromStorage();
    if (backPackController) backPackController->TransferFoodToFridgeFromBackpack();
    if (onHandController) onHandController->TransferFoodToFridgeFromHand();
}

// --- equipped items ---------------------------------------------------------------------------

const WeaponItemData* EquipmentManager::GetEquipedWeapon() const {
    return onHandController ? onHandController->GetEquipedWeapon() : nullptr;
}

const ArmorItemData* EquipmentManager::GetEquipedArmor() const {
    return onHandController ? onHandController->GetEquipedArmor() : nullptr;
}

// With no hand controller nothing counts as broken, in line with GetEquipedWeapon and
// GetEquipedArmor returning null. A false here therefore does not prove that something is
// equipped.
bool EquipmentManager::IsWeaponBroken() const { return onHandController && onHandController->IsWeaponBroken(); }
bool EquipmentManager::IsArmorBroken() const { return onHandController && onHandController->IsArmorBroken(); }

void EquipmentManager::LostEquipedWeaponCondition() {
    if (onHandController) onHandController->LostEquipedWeaponCondition();
}

void EquipmentManager::LostEquipedArmorCondition() {
    if (onHandController) onHandController->LostEquipedArmorCondition();
}

// Returns a copy of the list, so adding to it or removing from it does not change the hand, though
// the references still lead to the real cells.
std::vector<engine::Ref<SlotItem>> EquipmentManager::GetOnHandSlots() const {
    return onHandController ? onHandController->GetSlots() : std::vector<engine::Ref<SlotItem>>{};
}

int EquipmentManager::GetItemCountFromBackpack(const std::string& id) const {
    return backPackController ? backPackController->GetItemsCount(id) : 0;
}

// --- screen -----------------------------------------------------------------------------------

void EquipmentManager::OpenEquipment(StorageType type) {
    // The cells are refreshed before a section is chosen and the screen opened, so it does not
    // come up with old contents. A type without a section of its own, such as Currency, leaves the
    // current choice as it is.
    RefreshAllEquipment();
    if (storageController) {
        if (type == StorageType::Storage) storageController->SelectStorage();
        else if (type == StorageType::Weapon) storageController->SelectWeapon();
        else if (type == StorageType::Fridge) storageController->SelectFood();
    }
    if (equipment_UI) equipment_UI->OpenEquipment();
}

void EquipmentManager::OpenLocationEquipment(bool value, const LocationSettingsData* locationSettingsData,
                                             bool isCompleted) {
    // Closing takes down both the equipment screen and the location panel and ignores the other
    // arguments.
    if (!value) {
        if (equipment_UI) {
            equipment_UI->CloseEquipment();
            equipment_UI->CloseLocationPanel();
        }
        return;
    }
    // The location cells are switched on before OpenEquipment refreshes and selects storage; the
    // location panel opens last, once the equipment screen is up.
    if (storageController) storageController->SetLocationCells(true);
    OpenEquipment(StorageType::Storage);
    if (equipment_UI) equipment_UI->OpenLocationPanel(locationSettingsData, isCompleted);
}

void EquipmentManager::CloseAll() {
    if (equipment_UI) equipment_UI->CloseEquipment();
}

void EquipmentManager::RefreshAllEquipment() {
    if (onHandController) onHandController->RefreshAllSlots();
    if (backPackController) backPackController->RefreshAllSlots();
    if (storageController) storageController->RefreshAllSlots();
}

void EquipmentManager::DisplayItemDetails(SlotItem* item) {
    // The cell is remembered even when there is no screen to show it, and CloseDisplayItemDetails
    // clears it again, so the pointer should not outlive the open details.
    actaulDisplayItemDetails = item;
    if (equipment_UI) equipment_UI->DisplayItemDetails(item);
}

void EquipmentManager::CloseDisplayItemDetails() {
    actaulDisplayItemDetails = nullptr;
    if (equipment_UI) equipment_UI->CloseItemDetails();
}

// The counterpart of TakeLootSetup: hand and backpack show in both, while storage and the found
// panel change places. Each sets the four panels outright, so either may follow the other.
void EquipmentManager::MainUIsetup() {
    if (onHandController) onHandController->ActivPanel(true);
    if (storageController) storageController->ActivPanel(true);
    if (backPackController) backPackController->ActivPanel(true);
    if (youFoundController) youFoundController->ActivPanel(false);
}

void EquipmentManager::TakeLootSetup() {
    if (onHandController) onHandController->ActivPanel(true);
    if (backPackController) backPackController->ActivPanel(true);
    if (storageController) storageController->ActivPanel(false);
    if (youFoundController) youFoundController->ActivPanel(true);
}

void EquipmentManager::RestartYouFoundController() {
    if (youFoundController) youFoundController->RestartYouFoundController();
}

int EquipmentManager::GetNoFreeSlotInYouFound() const {
    return youFoundController ? youFoundController->GetNotFreeSlotsCount() : 0;
}

// Turns a tag and index back into a cell. A tag other than these three, the found panel's
// included, gives null.
SlotItem* EquipmentManager::GetSlotItemReferenceByTagAndIndex(const std::string& storageTag, int index) const {
    if (storageTag == STORAGETAG) return storageController ? storageController->GetSlotItemOnIndex(index) : nullptr;
    if (storageTag == BACKPACKTAG) return backPackController ? backPackController->GetSlotItemOnIndex(index) : nullptr;
    if (storageTag == ONHANDTAG) return onHandController ? onHandController->GetSlotItemOnIndex(index) : nullptr;
    return nullptr;
}

// --- item-use effects -------------------------------------------------------------------------

void EquipmentManager::RegisterAddToStorage(AddToStorageAnimator_UI* animator) { addToStorageAnimator_ui = animator; }
void EquipmentManager::RegisterAddCashAnimator(AddCashAnimator_UI* animator) { addCashAnimator_UI = animator; }

void EquipmentManager::PlayFoodAnimationEffect(const FoodAnimationData* animationData) {
    if (itemEffectsController) itemEffectsController->PlayFoodAnimationEffect(animationData);
}

void EquipmentManager::PlayItemEffect(const FoodAnimationData* foodAnimationData, ItemEffectType type, float startPercent,
                                      float targetPercent, bool playSound) {
    if (itemEffectsController)
        itemEffectsController->PlayItemEffectType(foodAnimationData, type, startPercent, targetPercent, playSound);
}

// The form for an effect with two bars: the second pair of percents belongs to the second one.
void EquipmentManager::PlayItemEffect(const FoodAnimationData* foodAnimationData, ItemEffectType type, float startPercent,
                                      float targetPercent, float startPercent2, float targetPercent2, bool playSound) {
    if (itemEffectsController)
        itemEffectsController->PlayItemEffectType(foodAnimationData, type, startPercent, targetPercent, startPercent2,
                                                  targetPercent2, playSound);
}

// The callback is taken by value and moved on, so it is not copied again; it is dropped when there
// is no effects controller.
void EquipmentManager::SetNewItemEffectTarget(engine::Component* skeleton, engine::Component* spriteRenderer,
                                              ItemEffect* healingEffect, ItemEffect* eatingEffect, ItemEffect* energyEffect,
                                              std::function<void()> onPlayEffect) {
    if (itemEffectsController)
        itemEffectsController->SetNewItemEffectTarget(skeleton, spriteRenderer, healingEffect, eatingEffect, energyEffect,
                                                      std::move(onPlayEffect));
}

void EquipmentManager::SetDefaultItemEffectTarget() {
    if (itemEffectsController) itemEffectsController->SetDefauktItemEffectTarget();
}

void EquipmentManager::StopAllEffects(bool idle) {
    if (itemEffectsController) itemEffectsController->StopAll(idle);
}

// --- saving and loading -----------------------------------------------------------------------

void EquipmentManager::SaveStorage() {
    if (storageController) storageController->PreperToSaveItemData();
}

void EquipmentManager::SaveBacpack() {
    if (backPackController) backPackController->PreperToSaveItemData();
}

void EquipmentManager::SaveOnHand() {
    if (onHandController) onHandController->PreperToSaveItemData();
}

void EquipmentManager::SaveRecipes() {
    auto& store = UserPreferences::instance().playerData.savedRecipes;
    // Writes one row per known recipe; a recipe missing from the list in memory is not removed
    // from the store here.
    for (const auto& [id, count] : recipes) store.SaveRow({id, count});
}

void EquipmentManager::LoadStorage() {
    if (storageController) storageController->LoadSavedItemData();
}

void EquipmentManager::LoadBackpack() {
    if (backPackController) backPackController->LoadSavedItemData();
}

void EquipmentManager::LoadOnHand() {
    if (onHandController) onHandController->LoadSavedItemData();
}

void EquipmentManager::LoadRecipes() {
    // Rows go through AddRecipe, which adds to counts already there. Load into an empty list:
    // loading a row of 2 twice leaves 4.
    for (const auto& row : UserPreferences::instance().playerData.savedRecipes.GetData()) AddRecipe(row.recipeId, row.count);
}

// --- recipes ----------------------------------------------------------------------------------

void EquipmentManager::AddRecipe(const std::string& id, int count) {
    // Ids stay unique in the list, which the lookups below rely on as they stop at the first
    // match.
    for (auto& [known, total] : recipes) {
        if (known != id) continue;
        total += count;
        return;
    }
    recipes.emplace_back(id, count);
}

// Asks whether the recipe is listed, whatever its count; use GetRecipeCount when the number
// matters.
bool EquipmentManager::HaveRecipe(const std::string& id) const {
    for (const auto& entry : recipes)
        if (entry.first == id) return true;
    return false;
}

int EquipmentManager::GetRecipeCount(const std::string& id) const {
    for (const auto& entry : recipes)
        if (entry.first == id) return entry.second;
    return 0;
}

// --- counting ---------------------------------------------------------------------------------

void EquipmentManager::InitStoredItems() {
    // Every item definition gets an entry of 0; entries of other ids are left as they are.
    for (const ItemData* item : GameDataManager::instance().GetAllItems())
        if (item) storedItems[item->Id] = 0;
}

void EquipmentManager::UpdateInformationAboutStoredItems() {
    // The reset comes first, or each call would add to the last one's totals. If one of the three
    // controllers is missing the counts stay at 0 instead of showing a part of the stock.
    InitStoredItems();
    if (!storageController || !backPackController || !onHandController) return;
    const auto count = [this](const std::vector<engine::Ref<SlotItem>>& cells) {
        for (const auto& ref : cells) {
            const SlotItem* cell = ref.get();
            if (!Occupied(cell)) continue;
            const auto entry = storedItems.find(cell->holdItem->Id);
            // Ids without an item definition have no entry and are passed over. Stacks of one item
            // add up across places: 1 in the hand, 4 in storage and 2 in the backpack give 7. The
            // found panel is not counted.
            if (entry != storedItems.end()) entry->second += cell->ItemsCount();
        }
    };
    count(onHandController->GetSlots());
    count(storageController->GetSlots());
    count(backPackController->GetSlots());
}

// Reads the snapshot from the last UpdateInformationAboutStoredItems, not the cells. An unknown id
// gives false even for a count of 0.
bool EquipmentManager::HaveItemsCount(const std::string& itemID, int count) const {
    const auto entry = storedItems.find(itemID);
    return entry != storedItems.end() && entry->second >= count;
}

int EquipmentManager::GetItemsCount(const std::string& itemID) const {
    const auto entry = storedItems.find(itemID);
    return entry == storedItems.end() ? 0 : entry->second;
}

void EquipmentManager::RefreshCraftSlots() {
    // The recount has to come first so that crafting slots reading the counts during their refresh
    // see the present stock.
    UpdateInformationAboutStoredItems();
    RoomMechnicsManager::instance().RefreshCraftingSlots();
}

// --- free space -------------------------------------------------------------------------------

int EquipmentManager::GetFreeSlots(StorageType priorityType) const {
    // Adds up backpack, hand and storage; priorityType affects the storage share alone.
    int free = 0;
    if (backPackController) free += backPackController->GetFreeSlotsCount();
    if (onHandController) free += onHandController->GetFreeSlotsCount();
    if (storageController) free += storageController->GetFreeSlotsCount(priorityType);
    return free;
}

// Tells whether the asked numbers of cells fit together. Example: Fridge 3, Weapon 1, Storage 2
// makes 6; with 2 free in the fridge and none for weapons 4 remain, 3 free in storage leave 1, and
// one free backpack cell settles it. Hand cells are not counted.
bool EquipmentManager::HaveFreeSlots(const std::map<StorageType, int>& checkSlots) const {
    int need = 0;
    for (const auto& [type, count] : checkSlots) need += count;
    const auto freeIn = [this](StorageType type) {
        return storageController ? storageController->GetFreeSlotsCountFor(type) : 0;
    };
    // The special sections come first because they serve their own kind alone. The min stops spare
    // fridge cells from paying for weapons: 5 free cells against a need of 3 take off 3.
    for (StorageType section : {StorageType::Fridge, StorageType::Weapon})
        if (const auto entry = checkSlots.find(section); entry != checkSlots.end())
            need -= std::min(entry->second, freeIn(section));
    if (need <= 0) return true;
    need -= freeIn(StorageType::Storage);
    if (need <= 0) return true;
    need -= backPackController ? backPackController->GetFreeSlotsCount() : 0;
    return need <= 0;
}

// --- consumption ------------------------------------------------------------------------------

std::vector<SlotItem*> EquipmentManager::GetSortedSlotItemsByCount(const std::vector<engine::Ref<SlotItem>>& slots,
                                                                   bool sortSlots) {
    // Smallest stacks first, so that consumption uses up whole cells and frees them. The stable
    // sort keeps cell order between equal stacks, so two runs over the same cells give the same
    // plan.
    std::vector<SlotItem*> cells = Cells(slots);
    if (sortSlots)
        std::stable_sort(cells.begin(), cells.end(),
                         [](const SlotItem* a, const SlotItem* b) { return a->ItemsCount() < b->ItemsCount(); });
    return cells;
}

// The order of the lists is the order of use: hand, backpack, fridge, general storage, weapons.
// The hand is never sorted, and without storage the backpack is not either, whatever sortSlots
// says. Removal and prediction must build their lists alike, or the prediction will not match.
std::vector<std::vector<SlotItem*>> EquipmentManager::ConsumptionOrder(bool sortSlots, bool withStorage) const {
    std::vector<std::vector<SlotItem*>> lists;
    if (onHandController) lists.push_back(Cells(onHandController->GetSlots()));
    if (backPackController) lists.push_back(withStorage ? GetSortedSlotItemsByCount(backPackController->GetSlots(), sortSlots)
                                                        : Cells(backPackController->GetSlots()));
    if (withStorage && storageController) {
        lists.push_back(GetSortedSlotItemsByCount(storageController->GetFridgeSlots(), sortSlots));
        lists.push_back(GetSortedSlotItemsByCount(storageController->GetStorageSlots(), sortSlots));
        lists.push_back(GetSortedSlotItemsByCount(storageController->GetWeaponSlots(), sortSlots));
    }
    return lists;
}

std::vector<EquipmentManager::Taking> EquipmentManager::PlanConsumption(
    const std::vector<ItemCraftingMaterials>& items, const std::vector<std::vector<SlotItem*>>& lists) {
    // Removals wait for the next frame, so the cells still show what every earlier row took; the
    // plan counts those units as gone, so two rows of one item never take the same units twice.
    std::vector<Taking> plan;
    // A linear search is enough for the few entries of a plan, and a cell may appear in it several
    // times, once for each row that drew on it.
    const auto alreadyTaken = [&plan](const SlotItem* cell) {
        int units = 0;
        for (const Taking& t : plan)
            if (t.cell == cell) units += t.take;
        return units;
    };
    for (const ItemCraftingMaterials& row : items) {
        const ItemData* item = row.item;
        int needed = row.count;
        if (!item) continue;
        for (const auto& list : lists) {
            for (SlotItem* cell : list) {
                // Leaves this list alone; the later lists are still entered but stop at their
                // first cell in the same way.
                if (needed <= 0) break;
                if (!Occupied(cell) || cell->holdItem != item) continue;
                // Example: a cell of 5 gives 3 to one row, which does not empty it; a second row
                // of the same item then finds 2 left, takes both and is marked emptied. If the
                // lists run out, the plan simply holds less than asked, so callers should check
                // the stock beforehand.
                const int left = cell->ItemsCount() - alreadyTaken(cell);
                if (left <= 0) continue;
                const int take = std::min(needed, left);
                needed -= take;
                plan.push_back({cell, take, take == left});
            }
        }
    }
    return plan;
}

// Keeps the start cell and the pass count at the same index in both lists. Callers pass the
// section's number of cells as the number of passes.
void EquipmentManager::QueueCompaction(SlotItem* startSlot, int passes) {
    slotsToCheckEmptyFields.emplace_back(startSlot);
    iterationValueToCheckEmptyFields.push_back(passes);
}

void EquipmentManager::RemoveItemsFromEquipment(const std::vector<ItemCraftingMaterials>& items, bool sortSlots) {
    if (items.empty()) return;
    // The plan is complete before anything is queued, so it is made from unchanged cells. The
    // takings are applied in a later Update.
    const std::vector<Taking> plan = PlanConsumption(items, ConsumptionOrder(sortSlots, true));
    bool backpackTouched = false, fridgeTouched = false, weaponTouched = false, storageTouched = false;
    for (const Taking& t : plan) {
        itemsToRemove.push(t.cell);
        itemsToRemoveCount.push(t.take);
        // One flag per section, so several takings from the same section lead to one compaction. A
        // cell with neither tag, as in the hand, has a fixed place and asks for none.
        if (t.cell->CompareTag(BACKPACKTAG)) backpackTouched = true;
        else if (t.cell->CompareTag(STORAGETAG)) {
            if (t.cell->storageType == StorageType::Fridge) fridgeTouched = true;
            else if (t.cell->storageType == StorageType::Weapon) weaponTouched = true;
            else storageTouched = true;
        }
    }
    if (backpackTouched && backPackController)
        QueueCompaction(backPackController->GetFirstSlotItem(), static_cast<int>(backPackController->GetSlots().size()));
    // The cell counts below are read from the storage controller itself; the backpack's compaction
    // has been queued by then.
    if (!storageController) return;
    if (fridgeTouched) QueueCompaction(storageController->GetFirstFoodSlot(), storageController->fridgeCountNum);
    if (weaponTouched) QueueCompaction(storageController->GetFirstWeaponSlot(), storageController->weaponCountnum);
    if (storageTouched) QueueCompaction(storageController->GetFirstStorageSlot(), storageController->storageCountNum);
}

void EquipmentManager::RemoveItemsFromEquipmentExpedition(const std::vector<ItemCraftingMaterials>& items) {
    if (items.empty()) return;
    // On an expedition the shelter's storage is out of reach, so the hand and the backpack are the
    // sole sources, in cell order. The storage sections therefore need no compaction.
    const std::vector<Taking> plan = PlanConsumption(items, ConsumptionOrder(false, false));
    bool backpackTouched = false;
    for (const Taking& t : plan) {
        itemsToRemove.push(t.cell);
        itemsToRemoveCount.push(t.take);
        if (t.cell->CompareTag(BACKPACKTAG)) backpackTouched = true;
    }
    if (backpackTouched && backPackController)
        QueueCompaction(backPackController->GetFirstSlotItem(), static_cast<int>(backPackController->GetSlots().size()));
}

// Changes nothing; it runs the same plan as RemoveItemsFromEquipment with sortSlots true and
// counts the cells used up. Sorting matters: for a need of 4, storage stacks of 5 and 4 free one
// cell when sorted, but none when the 5 comes first. Cells count under their own storageType.
std::map<StorageType, int> EquipmentManager::FreeSlotsAfterRemovePredict(const std::vector<ItemCraftingMaterials>& items) {
    std::map<StorageType, int> freed = {{StorageType::Storage, 0},
                                        {StorageType::Fridge, 0},
                                        {StorageType::Weapon, 0},
                                        {StorageType::Currency, 0},
                                        {StorageType::Skill, 0}};
    for (const Taking& t : PlanConsumption(items, ConsumptionOrder(true, true)))
        if (t.emptied) ++freed[t.cell->storageType];
    return freed;
}

// Uses the same lists as RemoveItemsFromEquipmentExpedition, so the number fits what that call
// will free. Emptied hand cells are included.
int EquipmentManager::FreeSlotsAfterRemovePredictExpedition(const std::vector<ItemCraftingMaterials>& items) {
    int freed = 0;
    for (const Taking& t : PlanConsumption(items, ConsumptionOrder(false, false)))
        if (t.emptied) ++freed;
    return freed;
}

// --- listings ---------------------------------------------------------------------------------

std::vector<SlotItem*> EquipmentManager::GetAllStoredSlotItems() const {
    std::vector<SlotItem*> cells;
    // Goes by the free flag alone, so a listed cell may still lack an item; HaveItemsToDisassemble
    // tests holdItem for that reason. The result is in the order backpack, storage, hand.
    const auto take = [&cells](const std::vector<engine::Ref<SlotItem>>& list) {
        for (const auto& cell : list)
            if (cell && !cell->free) cells.push_back(cell.get());
    };
    if (backPackController) take(backPackController->GetSlots());
    if (storageController) take(storageController->GetSlots());
    if (onHandController) take(onHandController->GetSlots());
    return cells;
}

bool EquipmentManager::HaveItemsToDisassemble() const {
    for (const SlotItem* cell : GetAllStoredSlotItems())
        if (cell->holdItem && !cell->holdItem->disassembleItems.empty()) return true;
    return false;
}

// More than a listing: it also writes the transfer flags of the equipped weapon and armor, which
// give up their place for the repair. Stored items come first, then the equipped ones.
std::vector<SlotItem*> EquipmentManager::GetItemsToRepair() {
    std::vector<SlotItem*> listed;
    // Occupied is tested first, as it also guards against null and a missing item. Cells already
    // under repair or in full condition, which is 1, are left out.
    const auto repairable = [](const SlotItem* cell) {
        return Occupied(cell) && cell->holdItem->canRepair && !cell->isRepair && cell->itemCondition < 1;
    };
    const auto walk = [&](const std::vector<engine::Ref<SlotItem>>& list) {
        int freeCells = 0;
        for (const auto& ref : list) {
            SlotItem* cell = ref.get();
            if (!cell) continue;
            // Locked cells are free as well but cannot take an item, so they do not count as room.
            if (cell->free && !cell->isSlotLock) ++freeCells;
            if (repairable(cell)) listed.push_back(cell);
        }
        return freeCells;
    };
    int freeStorage = storageController ? walk(storageController->GetSlots()) : 0;
    int freeBackpack = backPackController ? walk(backPackController->GetSlots()) : 0;
    if (!onHandController) return listed;
    for (SlotItem* cell : {onHandController->weaponSlot.get(), onHandController->armorSlot.get()}) {
        if (!repairable(cell)) continue;
        // Flags left by an earlier call are cleared first, so at most one is set afterwards.
        cell->transferToBackpack = false;
        cell->transferToStorage = false;
        // Each assignment uses up a cell, so the two items never claim the same one: with one free
        // cell in each place, the weapon goes to the backpack and the armor to storage. With no
        // room both flags stay false, yet the item is still listed.
        if (freeBackpack > 0) {
            cell->transferToBackpack = true;
            --freeBackpack;
        } else if (freeStorage > 0) {
            cell->transferToStorage = true;
            --freeStorage;
        }
        listed.push_back(cell);
    }
    return listed;
}
