#pragma once
// The item hub: the one manager through which every subsystem adds, removes, counts, shows and saves
// items. It holds the four containers (storage with its sections, backpack, hands, found items),
// the equipment screen, the table of stored-item counts and the table of known recipes.
//
// Adding returns the count that did not fit (0 when all was placed) and takes effect at once;
// callers that must place an item anywhere try the storage, then the backpack, then the hands, and
// report a lack of space themselves. Removals queued through RemovItemFromSlot or a consumption take
// effect in the hub's next frame. Every 5 seconds of play the food held outside the fridge section
// loses its condition loss once.
//
// Opening the equipment screen leaves the ageing clock alone: the food keeps spoiling on its
// 5-second beat however often the screen opens.
#include <cfloat>
#include <map>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/Ref.h"
#include "game/frame/Singleton.h"
#include "game/frame/data/ItemData.h"
#include "game/items/BackPackController.h"
#include "game/items/Equipment_UI.h"
#include "game/items/ItemCountTable.h"
#include "game/items/ItemEffectsController.h"
#include "game/items/OnHandController.h"
#include "game/items/SlotItem.h"
#include "game/items/StorageController.h"
#include "game/items/YouFoundController.h"

class AddCashAnimator_UI;
class AddToStorageAnimator_UI;
struct ArmorItemData;
struct LocationSettingsData;
struct WeaponItemData;

class EquipmentManager : public Singleton<EquipmentManager> {
public:
    static constexpr const char* BACKPACKTAG = "EQ_backpack";
    static constexpr const char* STORAGETAG = "EQ_storage";
    static constexpr const char* ONHANDTAG = "EQ_onhand";
    static constexpr const char* YOUFOUNDTAG = "EQ_youfound";
    static constexpr float StoredItemActionsSeconds = 5;

    engine::Ref<BackPackController> backPackController;
    engine::Ref<StorageController> storageController;
    engine::Ref<OnHandController> onHandController;
    engine::Ref<YouFoundController> youFoundController;
    engine::Ref<Equipment_UI> equipment_UI;
    engine::Ref<ItemEffectsController> itemEffectsController;
    engine::Ref<AddToStorageAnimator_UI> addToStorageAnimator_ui;
    engine::Ref<AddCashAnimator_UI> addCashAnimator_UI;
    // Item id -> units held in the hands, the storage and the backpack, as of the last recount.
    std::unordered_map<std::string, int> storedItems;
    // Recipe id -> count known, in the order learnt.
    std::vector<std::pair<std::string, int>> recipes;
    bool isReady = false;
    // Seconds since the last ageing tick; the first tick runs on the first frame after `isReady`.
    float storedItemActionsTimer = FLT_MAX;
    engine::Ref<SlotItem> actaulDisplayItemDetails;
    // Removals applied next frame: without compaction (consumption), and with it (RemovItemFromSlot).
    std::queue<engine::Ref<SlotItem>> itemsToRemove;
    std::queue<int> itemsToRemoveCount;
    std::queue<engine::Ref<SlotItem>> itemsToRemove_Refresh;
    std::queue<int> itemsToRemoveCount_Refresh;
    // Compaction requests (start cell, passes), run after the frame's removals.
    std::vector<engine::Ref<SlotItem>> slotsToCheckEmptyFields;
    std::vector<int> iterationValueToCheckEmptyFields;
    bool refreshStorageInfo = false;
    engine::Ref<SlotItem> lastModifedSlotItem;

    // --- start-up and registration ------------------------------------------------------------
    // Registers the main-scene action, which (re)starts the readiness routine.
    void InitEquipmentManager();
    void OnMainSceneRun();
    void RegisterBackPackController(BackPackController* controller) { backPackController = controller; }
    void RegisterStorageController(StorageController* controller) { storageController = controller; }
    void RegisterOnHandController(OnHandController* controller) { onHandController = controller; }
    void RegisterYouFoundController(YouFoundController* controller) { youFoundController = controller; }
    void RegisterEquipmentUI(Equipment_UI* screen) { equipment_UI = screen; }
    void RegisterItemEffectsController(ItemEffectsController* controller) { itemEffectsController = controller; }
    void RegisterAddToStorage(AddToStorageAnimator_UI* animator);
    void RegisterAddCashAnimator(AddCashAnimator_UI* animator);

    void Update() override;

    // --- adding -------------------------------------------------------------------------------
    // Weapons into the Weapon section and food into the Fridge section, the rest of both and every
    // other item into the Storage section, all at condition 1; currency goes to money.
    int AddToStorage(const ItemData* item, int count, bool addFromQuestInExpedition);
    int AddToStorageType(const ItemData* item, int count, float condition, StorageType type);
    int AddToBackpack(const ItemData* item, int count, float condition, bool canAddToFountItems);
    int AddToOnHand(const ItemData* item, int count, float condition);
    int AddToOnHand(const ItemData* item, int count, float condition, const ItemData*& switchItem,
                    float& switchCondition, int& switchCount);
    // `isFound` false for a stack the player drags in from the backpack or the hands.
    SlotItem* AddItemToYouFound(const ItemData* item, int count, float condition, bool isFound = true);
    SlotItem* AddToBackpackSingleItem(const ItemData* item, float condition);
    SlotItem* AddToStorageSingnleItemType(const ItemData* item, float condition, StorageType type);
    void StackItemType(SlotItem* item, const ItemData* holdItem, int itemsCount, StorageType storageType);
    // Adds each entry at condition 1 and reports it as found; units that do not fit are dropped.
    void AddItemsToBackpack(const ItemCountTable& itemsToAdd, bool tempDisabledGatherItems);

    // --- removing -----------------------------------------------------------------------------
    void RemovItemFromSlot(SlotItem* slot, int count);
    bool RemoveItemFromBackPack(const std::string& id);
    bool RemoveItemFromOnHand(const std::string& id);
    void DeleteItemsFromBackPack();
    void DeleteItemsFromHand();
    void DeleteSomeItemsFromBackPack();
    void DeleteSomeItemsFromHand();
    // Takes each entry out of the backpack one unit at a time (money from the money), at once, and
    // returns what it really took: a unit the backpack lacks, or money the player no longer has, is
    // not taken, so putting the result back restores exactly what was there.
    ItemCountTable RemoveItemsFromBackPack(const ItemCountTable& itemsToRemove, bool tempDisabledGatherItems);
    void RemoveCraftItem(const ItemData* item);
    void AddItemListAndClearToOnHand(const std::vector<SlotItemHoldItem*>& newSlots);

    // --- storage sections ---------------------------------------------------------------------
    void AddNewSlots(StorageType type, int count);
    void UnlockSlots(StorageType type, int count);
    bool HaveFreeSlotsCount(StorageType type, int count) const;
    bool DestroyStorageSlots(int unlockSlots, int maxSlots, StorageType type);
    int GetStorageCount(StorageType storageType);
    int GetStorageNotFreeCount(StorageType storageType) const;
    // Food from the storage section, then the backpack, then the hands into the fridge section.
    void TransferFoodToFridgeFromStorage();

    // --- equipped items -----------------------------------------------------------------------
    const WeaponItemData* GetEquipedWeapon() const;
    const ArmorItemData* GetEquipedArmor() const;
    bool IsWeaponBroken() const;
    bool IsArmorBroken() const;
    void LostEquipedWeaponCondition();
    void LostEquipedArmorCondition();
    std::vector<engine::Ref<SlotItem>> GetOnHandSlots() const;
    int GetItemCountFromBackpack(const std::string& id) const;

    // --- screen -------------------------------------------------------------------------------
    void OpenEquipment(StorageType type);
    void OpenLocationEquipment(bool value, const LocationSettingsData* locationSettingsData, bool isCompleted);
    void CloseAll();
    // Hands, then backpack, then storage.
    void RefreshAllEquipment();
    void DisplayItemDetails(SlotItem* item);
    void CloseDisplayItemDetails();
    void MainUIsetup();
    void TakeLootSetup();
    void RestartYouFoundController();
    int GetNoFreeSlotInYouFound() const;
    // Storage and backpack cells by display position; hand cells 0 to 3, the weapon cell 5, the
    // armour cell 6. Repair saves find their items again through it.
    SlotItem* GetSlotItemReferenceByTagAndIndex(const std::string& storageTag, int index) const;
    engine::RoutineHandle StartRountine(engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    void SetDirtySlotItem(SlotItem* item) { lastModifedSlotItem = item; }
    SlotItem* GetLastModifedSlotItem() const { return lastModifedSlotItem.get(); }

    // --- item-use effects (forwarded to the effects controller) --------------------------------
    void PlayFoodAnimationEffect(const FoodAnimationData* animationData);
    void PlayItemEffect(const FoodAnimationData* foodAnimationData, ItemEffectType type, float startPercent,
                        float targetPercent, bool playSound);
    void PlayItemEffect(const FoodAnimationData* foodAnimationData, ItemEffectType type, float startPercent,
                        float targetPercent, float startPercent2, float targetPercent2, bool playSound);
    void SetNewItemEffectTarget(engine::Component* skeleton, engine::Component* spriteRenderer, ItemEffect* healingEffect,
                                ItemEffect* eatingEffect, ItemEffect* energyEffect, std::function<void()> onPlayEffect);
    void SetDefaultItemEffectTarget();
    void StopAllEffects(bool idle);

    // --- saving and loading (the game manager's steps) ----------------------------------------
    void SaveStorage();
    void SaveBacpack();
    void SaveRecipes();
    void SaveOnHand();
    void LoadStorage();
    void LoadRecipes();
    void LoadBackpack();
    void LoadOnHand();

    // --- recipes ------------------------------------------------------------------------------
    void AddRecipe(const std::string& id, int count);
    bool HaveRecipe(const std::string& id) const;
    int GetRecipeCount(const std::string& id) const;

    // --- counting -----------------------------------------------------------------------------
    void UpdateInformationAboutStoredItems();
    void InitStoredItems();
    bool HaveItemsCount(const std::string& itemID, int count) const;
    int GetItemsCount(const std::string& itemID) const;
    void RefreshCraftSlots();

    // --- free space ---------------------------------------------------------------------------
    int GetFreeSlots(StorageType priorityType) const;
    bool HaveFreeSlots(int count, StorageType priorityType) const { return GetFreeSlots(priorityType) >= count; }
    int FreeSlotsAfterTake(int count, StorageType priorityType) const { return GetFreeSlots(priorityType) - count; }
    // New stacks needed per section: fridge and weapon needs first from their sections, the rest
    // from the Storage section and then the backpack.
    bool HaveFreeSlots(const std::map<StorageType, int>& checkSlots) const;

    // --- consumption and its predictions ------------------------------------------------------
    // Cells emptied per section (keys Storage, Fridge, Weapon, Currency, Skill) by the consumption
    // RemoveItemsFromEquipment(items, true) would make now.
    std::map<StorageType, int> FreeSlotsAfterRemovePredict(const std::vector<ItemCraftingMaterials>& items);
    // Hand and backpack cells RemoveItemsFromEquipmentExpedition(items) would empty now.
    int FreeSlotsAfterRemovePredictExpedition(const std::vector<ItemCraftingMaterials>& items);
    // Hands, backpack, Fridge, Storage and Weapon sections in that order; the last four by stack
    // size, smallest first, when `sortSlots`. Queued for the next frame.
    void RemoveItemsFromEquipment(const std::vector<ItemCraftingMaterials>& items, bool sortSlots);
    // Hands, then backpack, in list order.
    void RemoveItemsFromEquipmentExpedition(const std::vector<ItemCraftingMaterials>& items);
    static std::vector<SlotItem*> GetSortedSlotItemsByCount(const std::vector<engine::Ref<SlotItem>>& slots,
                                                             bool sortSlots);

    // --- listings -----------------------------------------------------------------------------
    std::vector<SlotItem*> GetAllStoredSlotItems() const;
    bool HaveItemsToDisassemble() const;
    // Damaged repairable items; an equipped one is flagged for where it will go while it is repaired.
    std::vector<SlotItem*> GetItemsToRepair();

private:
    // One taking of a consumption: `take` units of the cell's `units`, leaving it empty when `emptied`.
    struct Taking {
        SlotItem* cell;
        int take;
        bool emptied;
    };
    // The walk every consumption and prediction shares: each row in order takes from the cells in
    // the lists' order, counting the units already taken from a cell by the rows before it.
    static std::vector<Taking> PlanConsumption(const std::vector<ItemCraftingMaterials>& items,
                                               const std::vector<std::vector<SlotItem*>>& lists);
    std::vector<std::vector<SlotItem*>> ConsumptionOrder(bool sortSlots, bool withStorage) const;
    void QueueCompaction(SlotItem* startSlot, int passes);
    void ApplyQueuedRemovals();
    engine::Routine AfterAsignVariables();
    void WhenManagerIsReady();

    engine::RoutineHandle readyRoutine_;
};
