#pragma once
// What the survivor carries: a short row of hand cells for quick-use items (the survivor's training
// decides how many are usable), one weapon cell and one armour cell. Fights use and wear down the
// equipped weapon and armour. Hand cells are addressed by index 0 to 3, the weapon cell as 5 and the
// armour cell as 6, in the saves and the repair saves alike.
#include <queue>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "game/items/SlotItem.h"

struct ArmorItemData;
struct ItemData;
struct WeaponItemData;

class OnHandController : public engine::Component {
public:
    static constexpr int WeaponSlotIndex = 5;
    static constexpr int ArmorSlotIndex = 6;
    static constexpr int MaxHandSlotIndex = 3;

    // Set by the scene builder.
    engine::Ref<engine::GameObject> onHandPanel;
    std::string slotItemPrefab;  // the cell template's name
    engine::Ref<engine::Transform> slotsParent;
    std::vector<engine::Ref<SlotItem>> slots;  // the hand cells in display order
    engine::Ref<SlotItem> armorSlot;
    engine::Ref<SlotItem> weaponSlot;

    int slotsCount = 10;  // not used
    engine::Ref<SlotItem> lastAddedSlot;  // not used
    std::queue<engine::Ref<SlotItem>> itemsToRemove_TransferFood;
    std::queue<int> itemsToRemoveCount_TransferFood;

    void Awake() override;

    // Redraws the cells; cell i is locked exactly when i reaches the survivor's usable hand count.
    void RefreshAllSlots();
    int AddToOnHand(const ItemData* item, int count, float condition);
    // Equips a weapon or an armour, reporting the item it pushed out; other items place nothing.
    int AddToOnHand(const ItemData* item, int count, float condition, const ItemData*& switchItem,
                    float& switchCondition, int& switchCount);
    void StackItem(SlotItem* slotItem, const ItemData* item, int count);
    bool HaveItem(const SlotItem* item) const;
    int GetFreeSlotsCount() const;
    std::vector<SlotItem*> GetAllNoEmptySlots() const;
    const std::vector<engine::Ref<SlotItem>>& GetSlots() const { return slots; }
    const WeaponItemData* GetEquipedWeapon() const;
    const ArmorItemData* GetEquipedArmor() const;
    bool IsWeaponBroken() const;
    bool IsArmorBroken() const;
    // The weapon cell, then the armour cell, each when it holds an item.
    std::vector<SlotItem*> GetUsableSlots() const;
    void LostEquipedWeaponCondition();
    void LostEquipedArmorCondition();
    void DestroyWeapon();
    void DestroyArmor();
    bool RemoveItem(const std::string& id);
    void RemoveAllItems();
    void RemoveSomeItems();
    void AddItemListAndClearToOnHand(const std::vector<SlotItemHoldItem*>& newSlots);
    SlotItem* GetSlotItemOnIndex(int index) const;
    void CheckItemsStoredActions();
    void TransferFoodToFridgeFromHand();
    void ActivPanel(bool value);

    void PreperToSaveItemData();
    void LoadSavedItemData();

private:
    void EmptyEquippedCells();
};
