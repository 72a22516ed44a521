#pragma once
// One inventory cell: shows one item definition with a count and a condition, and carries the
// cell's lock, repair and drag state. Every container of the item hub is made of cells kept in a
// list and linked into a chain by left and right neighbours; the chain order is also the order in
// which the cells are shown (their display position, `myIndex`), and removing items packs the
// occupied cells towards the head of the chain. Adding items follows the hub's add rule.
//
// Kept by the containers: a free cell has count 0, condition 1 and no item; within a chain the
// locked cells form the tail; `myIndex` is always the cell's position among its siblings.
//
// The pointer reaches a cell of the backpack, the hands and the found items directly; the storage
// cells lie under the storage area's event catcher, whose gesture detector calls the same entry
// points after telling a tap, a hold and a swipe apart.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/ItemSaveDataStore.h"
#include "game/frame/data/ItemEnums.h"

struct ItemData;
class RepairWorkshopShelter;

class SlotItem : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IPointerClickHandler {
public:
    bool free = true;
    const ItemData* holdItem = nullptr;
    StorageType storageType = StorageType::Storage;
    engine::Ref<SlotItem> localRightNeighber;
    engine::Ref<SlotItem> localLeftNeighber;
    bool locationSlot = false;      // a cell of the location screen: no drag, its own details
    bool canDisplayDetails = true;
    bool isDrag = false;
    bool transferToBackpack = false;  // set by the repair listing; while either is set, Repair
    bool transferToStorage = false;   // changes nothing
    std::string lockInfoValue;        // the popup text of a tap on the locked cell

    int ItemsCount() const { return itemsCount_; }
    void SetItemsCount(int count) { itemsCount_ = count; }

    // View parts, set by the cell template.
    engine::Ref<engine::Image> itemIconImage;
    engine::Ref<engine::AspectRatioFitter> itemIconAspectRatio;  // may be absent
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<engine::GameObject> progressBar;  // nothing uses it

    bool isRepair = false;
    engine::Ref<RepairWorkshopShelter> myRepairShelter;  // the workshop holding this item's repair
    int repairSlotIndex = 0;
    float itemCondition = 1;
    bool isHideItem = false;

    engine::Ref<engine::GameObject> conditionBar;        // may be absent
    engine::Ref<engine::Image> conditionStatusFillImage;  // may be absent
    bool isConditionDisplay = false;
    engine::Ref<engine::GameObject> repairInfo;    // needs repair, or spoiled
    engine::Ref<engine::GameObject> readyInfo;     // repaired and ready
    engine::Ref<engine::GameObject> inRepairInfo;  // in repair, with a progress fill
    engine::Ref<engine::Image> repairProgressImage;
    engine::Ref<engine::Text> repairText;
    engine::Ref<engine::GameObject> lockInfo;
    bool isSlotLock = false;
    engine::Ref<engine::RectTransform> myRectTransform;
    engine::Ref<engine::RectTransform> iconRectTransform;
    int myIndex = 0;

    void Awake() override;
    void OnEnable() override;

    // --- display ------------------------------------------------------------------------------
    void Refresh();
    void RefreshCountInfo();
    void SetIcon();
    void DisplayCondition(bool value);
    void UpdateConditionDisplay();
    void SetCondition(float percent);
    void LockSlot(bool value);
    void Hide();
    void Unhide();
    void HideIconAndCount(bool value);
    void HideItem();
    void UnhideItem();
    void InitIndexes();

    // --- content ------------------------------------------------------------------------------
    void AddItem(int count) { itemsCount_ += count; }
    void SetItem(const ItemData* item);
    void CopySlotFrom(const SlotItem& slot);
    void RemoveItem(int count, bool refresh);
    // As RemoveItem, but an emptied cell is not moved; the caller compacts later.
    void RemoveItemNoReposition(int count, bool refresh);
    void ClearSlot(bool checkEmpty);
    // Free, as a load starts every cell: the view is left for the load's redraw.
    void MarkFree();
    // The saved row of this occupied cell (a container's Store row) at the given index.
    ItemSaveDataModel SaveRow(int selfIndex) const;
    // Takes a loaded row's item, units (added to what it holds), section and condition; the caller
    // redraws.
    void TakeSavedRow(const ItemSaveDataModel& row, const ItemData* item);
    void DeleteItem() { ClearSlot(true); }
    // Keeps 30 % of the units, rounded to the nearest integer with halves to even.
    void RemoveItemByRatio();
    void ConsumeCondition(float value);

    // --- repair state -------------------------------------------------------------------------
    void Repair(bool value);
    void ItemIsReady();
    bool IsRepairReady() const;
    void UpdateRepairProgress(float percent);
    void CloseAllRepairInfo();
    void CloseINeedRepairInfo();
    // Weapon gives "REPAIR", any other section "SPOILED".
    void ItemNeedRepair(StorageType type);
    void SwapRepair(SlotItem* repairSlot);

    // --- chain --------------------------------------------------------------------------------
    // Moves this emptied cell right past every unlocked neighbour.
    void CheckEmptyFields();
    // `iteration` passes over the chain from the cell at `startSlot`'s display position, each moving
    // free cells right past occupied ones; stops early once a pass changes nothing.
    static void CheckEmptyFields(int iteration, SlotItem* startSlot);
    // `b` is `a`'s right neighbour: they exchange display positions and places in the chain.
    // Returns `a`'s new right neighbour.
    static SlotItem* Swap(SlotItem* a, SlotItem* b);

    // --- pointer entry points (the slot gestures call them) -----------------------------------
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The item is a weapon or an armour (ItemType Weapon or Armor).
    static bool IsWeaponOrArmor(const ItemData* item);

private:
    void RemoveUnits(int count, bool refresh, bool reposition);
    bool CanBeDragged() const;
    static void Show(engine::GameObject* part, bool value);
    void SetIconEnabled(bool value);
    void SetCountEnabled(bool value);

    int itemsCount_ = 0;
    // What the view shows now, so a redraw of an unchanged cell costs next to nothing.
    const ItemData* shownIconItem_ = nullptr;
    int shownCount_ = -1;
    const ItemData* shownCountItem_ = nullptr;
};

// A copy of a hand cell shown on the location screen; it remembers its source cell.
class SlotItemHoldItem : public SlotItem {
public:
    engine::Ref<SlotItem> originalSlotItem;
};

// A cell of a location panel; it remembers its source cell.
class SlotItemLocation : public SlotItem {
public:
    engine::Ref<SlotItem> originalSlot;
};
