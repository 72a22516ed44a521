#pragma once
// The survivor's backpack: a fixed row of 10 cells of which only part is usable: 5, plus the extra
// cells of the backpack kind the survivor has crafted. Cells once unlocked stay unlocked. The
// backpack goes along on expeditions; its found items are counted for the trip.
#include <queue>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "game/items/SlotItem.h"

struct BackpackItemData;
struct ItemData;
class WorkshopShelter;

class BackPackController : public engine::Component {
public:
    static constexpr int BackpackCellsCount = 10;

    // Set by the scene builder.
    engine::Ref<engine::GameObject> backPackPanel;
    std::string slotItemPrefab;  // the cell template's name
    engine::Ref<engine::Transform> slotsParent;

    std::vector<engine::Ref<SlotItem>> slots;  // in creation order
    int slotsCount = 10;
    engine::Ref<SlotItem> lastAddedSlot;
    engine::Ref<SlotItem> lastFirstSlot;
    int firsSlotIndex = 0;  // not used
    const BackpackItemData* actualBackpack = nullptr;
    const BackpackItemData* lastBackpack = nullptr;
    std::vector<WorkshopShelter*> workshopShelters;
    int backpackMaxSlotsCount = 0;
    int backpackUnlockSlotsCoun = 0;
    std::queue<engine::Ref<SlotItem>> itemsToRemove_TransferFood;
    std::queue<int> itemsToRemoveCount_TransferFood;

    void Awake() override;

    void AddBackPackSlots(int count);
    void CheckSlotsCount();
    void SetNewBackpack(const BackpackItemData* newBackpack);
    void RegisterWorkshopShelter(WorkshopShelter* workshopShelter) { workshopShelters.push_back(workshopShelter); }
    const BackpackItemData* GetLastBackpack() const { return lastBackpack; }
    int GetMaxSlotsCount() const { return backpackMaxSlotsCount; }
    int GetUnlockSlotsCount() const { return backpackUnlockSlotsCoun; }

    int AddToBackpack(const ItemData* item, int count, float condition);
    SlotItem* AddToBackPackSingnleItem(const ItemData* item, float condition);
    void StackItem(SlotItem* slotItem, const ItemData* item, int count);
    int GetItemsCount(const std::string& id) const;
    // One unit from the first occupied cell in list order holding the id; true when found.
    bool RemoveItem(const std::string& id);
    void RemoveAllItems();
    void RemoveSomeItems();
    int GetFreeSlotsCount() const;
    std::vector<SlotItem*> GetAllNoEmptySlots() const;
    const std::vector<engine::Ref<SlotItem>>& GetSlots() const { return slots; }
    SlotItem* GetSlotItemOnIndex(int index) const;
    void RefreshAllSlots();
    void ActivPanel(bool value);
    SlotItem* GetFirstSlotItem();
    // An occupied cell chosen at random (the item lost on a retreat); none when all are free.
    SlotItem* GetFirstFoundRandomItem() const;

    void CheckItemsStoredActions();
    void TransferFoodToFridgeFromBackpack();

    void PreperToSaveItemData();
    void LoadSavedItemData();
};
