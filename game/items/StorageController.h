#pragma once
// The shelter storage: every item cell the storage rooms provide, in three sections (Storage,
// Weapon, Fridge), each its own chain of cells. A storage room adds the cells of its full capacity
// to its section as one batch when it is built, locked, and unlocks as many as its level gives;
// destroying the room removes them again. The equipment screen shows one section at a time, in
// pages.
//
// The saved form addresses a cell by its section and its "self index": its display position less
// the cells of the sections whose first batch came earlier (see GetSelfIndex). The load expects the
// sections to exist again in the same order and sizes.
#include <queue>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/data/ItemEnums.h"
#include "game/items/SlotItem.h"

struct ItemData;

class StorageController : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::GameObject> storagePanel;
    std::string slotItemPrefab;  // the cell template's name
    engine::Ref<engine::Transform> slotsParent;
    engine::Ref<engine::Text> storageLabel;

    std::vector<engine::Ref<SlotItem>> slots;  // all sections, in creation order
    std::vector<engine::Ref<SlotItem>> fridgeSlots;
    std::vector<engine::Ref<SlotItem>> weaponSlots;
    std::vector<engine::Ref<SlotItem>> storageSlots;
    int storageCountNum = 0;  // cells of each section, locked ones included
    int fridgeCountNum = 0;
    int weaponCountnum = 0;
    int slotsCount = 10;  // not used by the sections

    // Section tabs: the unselected (`…Info`) and selected (`…Select`) look of each.
    engine::Ref<engine::GameObject> storageInfo;
    engine::Ref<engine::GameObject> storageSelect;
    engine::Ref<engine::GameObject> weaponInfo;
    engine::Ref<engine::GameObject> weaponSelect;
    engine::Ref<engine::GameObject> foodInfo;
    engine::Ref<engine::GameObject> foodSelect;
    engine::Ref<engine::Text> storageCount;
    engine::Ref<engine::Text> weaponCount;
    engine::Ref<engine::Text> foodCount;
    // Shown instead of a section without an unlocked cell, with a button that leads to building one.
    engine::Ref<engine::GameObject> noSuitableRoomPanel;
    engine::Ref<engine::Button> buildStorageButton;

    engine::Ref<SlotItem> lastAddedStorageSlot;  // last cell of each section's chain
    engine::Ref<SlotItem> lastAddedFoodSlot;
    engine::Ref<SlotItem> lastAddedWeaponSlot;
    engine::Ref<SlotItem> lastFirstStorageSlot;  // remembered first cell of each chain
    engine::Ref<SlotItem> lastFirstFoodSlot;
    engine::Ref<SlotItem> lastFiestWeaponSlot;
    StorageType targetStorageType = StorageType::Storage;
    int oneStuckValue = 10;  // cells per page: 10 beside the location panel, else 15
    std::vector<StorageType> _storageSlotsOrder;  // one entry per batch of cells, in the order added
    std::queue<engine::Ref<SlotItem>> itemsToRemove_TransferFood;
    std::queue<int> itemsToRemoveCount_TransferFood;

    void Awake() override;

    // --- sections -----------------------------------------------------------------------------
    void AddSlotsToStorage(int count, StorageType type);
    // At least one locked cell is unlocked even when `count` is 0 or less.
    void UnlockSlots(StorageType type, int count);
    bool HaveFreeSlotsCount(StorageType type, int count) const;
    // True when the room's cells were removed; nothing changes when too few free ones are found.
    bool DestroyStorageSlots(int unlockSlots, int maxSlots, StorageType type);
    // Unlocked cells of the section; also records its total cell count.
    int GetStorageCount(StorageType type);
    int GetStorageNofreeSlots(StorageType type) const;
    int GetFreeSlotsCountFor(StorageType forType) const;
    // Free unlocked cells of the Storage section, plus the Fridge or Weapon section when asked for.
    int GetFreeSlotsCount(StorageType priorityType) const;
    SlotItem* GetFirstStorageSlot() { return GetFirstSlot(StorageType::Storage); }
    SlotItem* GetFirstFoodSlot() { return GetFirstSlot(StorageType::Fridge); }
    SlotItem* GetFirstWeaponSlot() { return GetFirstSlot(StorageType::Weapon); }
    const std::vector<engine::Ref<SlotItem>>& GetSlots() const { return slots; }
    const std::vector<engine::Ref<SlotItem>>& GetFridgeSlots() const { return fridgeSlots; }
    const std::vector<engine::Ref<SlotItem>>& GetWeaponSlots() const { return weaponSlots; }
    const std::vector<engine::Ref<SlotItem>>& GetStorageSlots() const { return storageSlots; }
    // The cell at display position `index`; none outside the storage.
    SlotItem* GetSlotItemOnIndex(int index) const;
    void RefreshAllSlots();

    // --- adding -------------------------------------------------------------------------------
    int AddToStorageType(const ItemData* item, int count, float condition, StorageType type);
    SlotItem* AddToStorageTypeSingnleItem(const ItemData* item, float condition, StorageType type);
    void StackItemType(SlotItem* item, const ItemData* holdItem, int itemsCount, StorageType storageType);

    // --- ageing and food transfer -------------------------------------------------------------
    void CheckItemsStoredActions();
    void TransferFoodToFridgeFromStorage();
    // Adds each cell's food into the Fridge section at its condition, stopping after the first cell
    // whose units did not all fit, and takes out of the cells what went in (without compaction).
    void MoveFoodToFridge(const std::vector<SlotItem*>& food, std::queue<engine::Ref<SlotItem>>& cells,
                          std::queue<int>& counts);

    // --- counts, paging and view --------------------------------------------------------------
    void RefreshCountInfo();
    void SetLocationCells(bool value);
    void SelectStorage() { Select(StorageType::Storage); }
    void SelectWeapon() { Select(StorageType::Weapon); }
    void SelectFood() { Select(StorageType::Fridge); }
    void OnBuildStorageClick();
    void HideNotSuitablePanel();
    void ShowStore();
    void ActivPanel(bool value);
    void PlayClickAudio();

    // --- saving and loading -------------------------------------------------------------------
    void PreperToSaveItemData();
    void LoadSavedItemData();
    int GetSelfIndex(const SlotItem* slot, StorageType storageType);
    int ConvertIndex(int selfIndex, StorageType storageType);
    // Cells of the section, locked ones included; -1 for other types.
    int GetStorageSizeByType(StorageType storageType) const;

    static bool IsSection(StorageType type) {
        return type == StorageType::Storage || type == StorageType::Weapon || type == StorageType::Fridge;
    }
    std::vector<engine::Ref<SlotItem>>* SectionSlots(StorageType type);
    const std::vector<engine::Ref<SlotItem>>* SectionSlots(StorageType type) const;

private:
    SlotItem* GetFirstSlot(StorageType type);
    SlotItem* GetLastSlot(StorageType type);
    engine::Ref<SlotItem>* FirstRef(StorageType type);
    engine::Ref<SlotItem>* LastRef(StorageType type);
    void RecordSectionCount(StorageType type);
    void Select(StorageType type);
    void ShowSection(StorageType type);
    engine::Text* CountText(StorageType type) const;
    std::string CountInfo(StorageType type);
    // The sum the self index of a section is taken from; false (with the log line) when the
    // section has no batch.
    bool SectionOffset(StorageType type, int* offset);
};
