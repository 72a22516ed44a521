/*
 * Keeps one inventory cell: its item, count and condition, the parts that draw them, and its place
 * in a chain of neighbours. Refresh redraws the content and goes through ConsumeCondition, which
 * clamps the condition to 0 to 1 and raises the repair badge. A cell that runs empty is reset by
 * ClearSlot and can then slide right, with Swap keeping the stored index, the display order and
 * the links in step. Repair state is spread over isRepair and the badges, some of which are read
 * back as state. Pointer events start drags or open the item's details.
 */
#include "game/items/SlotItem.h"

#include <cfenv>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/runtime/Transform.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/InformationsInGame.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Equipment_UI.h"
#include "game/shelter/rooms/repair/RepairWorkshopShelter.h"

// --- display ----------------------------------------------------------------------------------

bool SlotItem::IsWeaponOrArmor(const ItemData* item) {
    return item && (item->type == ItemType::Weapon || item->type == ItemType::Armor);
}

void SlotItem::Show(engine::GameObject* part, bool value) {
    if (part) part->SetActive(value);
}

void SlotItem::SetIconEnabled(bool value) {
    if (itemIconImage) itemIconImage->setEnabled(value);
}

void SlotItem::SetCountEnabled(bool value) {
    if (itemCountText) itemCountText->setEnabled(value);
}

void SlotItem::Awake() {
    // The flag must match the bar's real state, because DisplayCondition returns early when the
    // request equals the flag.
    isConditionDisplay = conditionBar && conditionBar->activeSelf();
    CloseAllRepairInfo();
    InitIndexes();
    const InformationsInGame* texts = GameManager::HasInstance() ? GameManager::instance().informations : nullptr;
    if (!texts) return;
    if (CompareTag(EquipmentManager::BACKPACKTAG)) lockInfoValue = texts->popup_lock_backpack;
    else if (CompareTag(EquipmentManager::ONHANDTAG)) lockInfoValue = texts->popup_lock_onhand;
    else lockInfoValue = texts->popup_lock_storage;
}

void SlotItem::OnEnable() {
    Show(conditionBar.get(), false);
    isConditionDisplay = false;
    if (!free && holdItem && itemCondition <= 0) {
        if (IsWeaponOrArmor(holdItem)) ItemNeedRepair(StorageType::Weapon);
        else if (holdItem->storageType == StorageType::Fridge) ItemNeedRepair(StorageType::Fridge);
    }
    // Comes after the badge, because ItemNeedRepair hides the bar. The flag was reset above, so an
    // item with a condition gets its bar back.
    if (!free && holdItem && itemCondition < 1) DisplayCondition(true);
    if (transform()->parent() && transform()->GetSiblingIndex() != myIndex) transform()->SetSiblingIndex(myIndex);
}

void SlotItem::Refresh() {
    if (free || !holdItem) {
        CloseAllRepairInfo();
        SetIconEnabled(false);
        SetCountEnabled(false);
        return;
    }
    // Takes nothing off; it clamps the condition and renews the bar and the badge.
    ConsumeCondition(0);
    // A dragged item stays hidden even if its cell is redrawn during the drag.
    if (!isHideItem) {
        SetIconEnabled(true);
        SetCountEnabled(true);
    }
    SetIcon();
    RefreshCountInfo();
    if (IsWeaponOrArmor(holdItem) && itemCondition <= 0) Show(inRepairInfo.get(), false);
}

void SlotItem::RefreshCountInfo() {
    if (!itemCountText) return;
    // The item is compared as well as the count: going from a skill at 1 to another item at 1
    // changes MAX to x1.
    if (shownCount_ == itemsCount_ && shownCountItem_ == holdItem) return;
    shownCount_ = itemsCount_;
    shownCountItem_ = holdItem;
    itemCountText->text = dynamic_cast<const ItemSkillData*>(holdItem) ? "MAX" : "x" + std::to_string(itemsCount_);
}

void SlotItem::SetIcon() {
    if (!itemIconImage || !holdItem || shownIconItem_ == holdItem) return;
    // Recorded before the lookup, so an item without a sprite is not looked up again on each
    // redraw.
    shownIconItem_ = holdItem;
    engine::SpritePtr sprite = engine::Sprites::Get(holdItem->icon);
    itemIconImage->sprite = sprite;
    if (!sprite) return;
    const engine::Vector2 size = itemIconImage->SpriteSize();
    if (size.x <= 0 || size.y <= 0) return;
    if (itemIconAspectRatio) {
        itemIconAspectRatio->aspectRatio = size.x / size.y;
    } else if (iconRectTransform && myRectTransform) {
        const float height = myRectTransform->rect().height;
        iconRectTransform->setSizeDelta({height * size.x / size.y, height});
    }
}

void SlotItem::DisplayCondition(bool value) {
    if (value == isConditionDisplay) return;
    if (value && holdItem && !holdItem->haveCondition) {
        Show(conditionBar.get(), false);
        isConditionDisplay = false;
        return;
    }
    Show(conditionBar.get(), value);
    isConditionDisplay = value;
}

void SlotItem::UpdateConditionDisplay() {
    if (conditionStatusFillImage) conditionStatusFillImage->fillAmount = itemCondition;
}

void SlotItem::SetCondition(float percent) {
    Show(repairInfo.get(), false);
    Show(readyInfo.get(), false);
    Show(inRepairInfo.get(), false);
    itemCondition = percent;
    // At 1 the bar is left alone; the next Refresh of an occupied cell hides it.
    if (percent >= 0 && percent < 1) {
        DisplayCondition(true);
        UpdateConditionDisplay();
    }
}

// The content is kept. The flag also stops empty cells from sliding past this one and makes a
// click open the lock notice.
void SlotItem::LockSlot(bool value) {
    isSlotLock = value;
    Show(lockInfo.get(), value);
}

void SlotItem::Hide() { gameObject()->SetActive(false); }
void SlotItem::Unhide() { gameObject()->SetActive(true); }

void SlotItem::HideIconAndCount(bool value) {
    SetIconEnabled(!value);
    SetCountEnabled(!value);
}

void SlotItem::HideItem() {
    isHideItem = true;
    SetIconEnabled(false);
    Show(conditionBar.get(), false);
    isConditionDisplay = false;
    SetCountEnabled(false);
}

void SlotItem::UnhideItem() {
    isHideItem = false;
    SetIconEnabled(true);
    SetCountEnabled(true);
}

void SlotItem::InitIndexes() { myIndex = transform()->parent() ? transform()->GetSiblingIndex() : 0; }

// --- content ----------------------------------------------------------------------------------

void SlotItem::SetItem(const ItemData* item) {
    holdItem = item;
    itemsCount_ = 1;
    free = false;
    Refresh();
}

// Copies content only: lock, position, links and repair state stay with this cell, and nothing is
// redrawn until the caller refreshes.
void SlotItem::CopySlotFrom(const SlotItem& slot) {
    free = slot.free;
    storageType = slot.storageType;
    holdItem = slot.holdItem;
    itemCondition = slot.itemCondition;
    itemsCount_ = slot.itemsCount_;
}

void SlotItem::RemoveUnits(int count, bool refresh, bool reposition) {
    itemsCount_ -= count;
    if (itemsCount_ > 0) {
        RefreshCountInfo();
        return;
    }
    // With refresh false, a cell that reaches 0 keeps its item and its occupied mark until
    // something clears it.
    if (!refresh) return;
    Refresh();
    ClearSlot(reposition);
    // The Refresh above may have raised a badge for an item at condition 0, and ClearSlot does not
    // touch the badges, so they are closed last.
    CloseAllRepairInfo();
}

void SlotItem::RemoveItem(int count, bool refresh) { RemoveUnits(count, refresh, true); }
void SlotItem::RemoveItemNoReposition(int count, bool refresh) { RemoveUnits(count, refresh, false); }

void SlotItem::ClearSlot(bool checkEmpty) {
    itemsCount_ = 0;
    free = true;
    itemCondition = 1;
    holdItem = nullptr;
    Show(conditionBar.get(), false);
    isConditionDisplay = false;
    SetIconEnabled(false);
    SetCountEnabled(false);
    if (EquipmentManager::HasInstance() && EquipmentManager::instance().actaulDisplayItemDetails.get() == this)
        EquipmentManager::instance().CloseDisplayItemDetails();
    // Runs last, since it slides this cell right without checking that it is empty.
    if (checkEmpty) CheckEmptyFields();
}

// Resets the data only, with no redraw and no move, so a whole set of cells can be reset before it
// is refilled.
void SlotItem::MarkFree() {
    free = true;
    holdItem = nullptr;
    itemsCount_ = 0;
    itemCondition = 1;
}

ItemSaveDataModel SlotItem::SaveRow(int selfIndex) const {
    ItemSaveDataModel row;
    row.count = itemsCount_;
    row.equipmentType = EquipmentType::Store;
    row.condition = itemCondition;
    row.itemDataId = holdItem ? holdItem->Id : std::string();
    row.selfIndex = selfIndex;
    row.storeType = storageType;
    row.isRepair = isRepair;
    return row;
}

void SlotItem::TakeSavedRow(const ItemSaveDataModel& row, const ItemData* item) {
    free = false;
    holdItem = item;
    // Added, not set, so the cell must start at 0 for a plain load. Two rows for one cell, of 2
    // and 3 units, give 5, with item and condition from the later row.
    itemsCount_ += row.count;
    storageType = row.storeType;
    itemCondition = row.condition;
}

void SlotItem::RemoveItemByRatio() {
    // Single precision, rounded to nearest with halves to even: 5 units keep 2, 15 keep 4.
    const float kept = static_cast<float>(itemsCount_) * 0.3f;
    // nearbyint follows the current rounding mode, which holds for the whole thread, so the old
    // mode is put back straight after.
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int units = static_cast<int>(std::nearbyint(kept));
    std::fesetround(previousMode);
    if (units > 0) {
        itemsCount_ = units;
        RefreshCountInfo();
        return;
    }
    // A single unit gives 0.3, which rounds to 0 and empties the cell; 2 units give 0.6 and keep
    // 1.
    itemsCount_ = 0;
    Refresh();
    ClearSlot(true);
    CloseAllRepairInfo();
}

void SlotItem::ConsumeCondition(float value) {
    if (!holdItem) return;
    // For a weapon with 0.05 left and a loss of 0.1 the value reaches -0.05, the badge check runs,
    // and the clamp below brings it back to 0.
    itemCondition -= value;
    // The badge is decided on the unclamped value: exactly 0 and below 0 both mark the item.
    if (IsWeaponOrArmor(holdItem)) {
        if (itemCondition <= 0) ItemNeedRepair(StorageType::Weapon);
    } else if (itemCondition <= 0 && holdItem->storageType == StorageType::Fridge) {
        ItemNeedRepair(StorageType::Fridge);
    }
    bool showBar;
    if (itemCondition < 0) {
        itemCondition = 0;
        showBar = true;
    } else {
        if (itemCondition > 1) itemCondition = 1;
        showBar = itemCondition < 1;
    }
    DisplayCondition(showBar);
    UpdateConditionDisplay();
}

// --- repair state -----------------------------------------------------------------------------

void SlotItem::Repair(bool value) {
    CloseAllRepairInfo();
    // During a transfer isRepair keeps its value, and the in-repair badge with it if the flag is
    // set.
    if (transferToBackpack || transferToStorage) return;
    Show(inRepairInfo.get(), value);
    isRepair = value;
}

void SlotItem::ItemIsReady() {
    CloseAllRepairInfo();
    // CloseAllRepairInfo spares this badge while isRepair is true, so it is hidden separately.
    Show(inRepairInfo.get(), false);
    Show(readyInfo.get(), true);
}

// The badge itself is the record: hiding it also forgets that the item is ready.
bool SlotItem::IsRepairReady() const { return readyInfo && readyInfo->activeSelf(); }

void SlotItem::UpdateRepairProgress(float percent) {
    if (inRepairInfo && !inRepairInfo->activeSelf()) {
        Show(repairInfo.get(), false);
        Show(inRepairInfo.get(), true);
    }
    if (repairProgressImage) repairProgressImage->fillAmount = percent;
}

void SlotItem::CloseAllRepairInfo() {
    Show(repairInfo.get(), false);
    Show(readyInfo.get(), false);
    if (!isRepair) Show(inRepairInfo.get(), false);
}

void SlotItem::CloseINeedRepairInfo() { Show(repairInfo.get(), false); }

void SlotItem::ItemNeedRepair(StorageType type) {
    const bool weapon = type == StorageType::Weapon;
    if (repairText) repairText->text = weapon ? "REPAIR" : "SPOILED";
    const bool busy = (readyInfo && readyInfo->activeSelf()) || (inRepairInfo && inRepairInfo->activeSelf());
    // Spoiled food shows its badge in any case; gear shows it only when it is neither under repair
    // nor ready.
    if (!weapon || !busy) Show(repairInfo.get(), true);
    Show(conditionBar.get(), false);
}

void SlotItem::SwapRepair(SlotItem* repairSlot) {
    if (!repairSlot) return;
    // Read before anything is closed, since Repair(false) on that cell hides the badge that holds
    // the answer.
    const bool wasReady = repairSlot->IsRepairReady();
    myRepairShelter = repairSlot->myRepairShelter;
    repairSlotIndex = repairSlot->repairSlotIndex;
    repairSlot->myRepairShelter = nullptr;
    if (myRepairShelter) myRepairShelter->SetSlotItem(repairSlotIndex, this);
    Repair(true);
    // Has to follow Repair(true), which closes the ready badge.
    if (wasReady) ItemIsReady();
    repairSlot->Repair(false);
    Refresh();
    repairSlot->Refresh();
}

// --- chain ------------------------------------------------------------------------------------

SlotItem* SlotItem::Swap(SlotItem* a, SlotItem* b) {
    // Expects b to be the right neighbour of a: L, a, b, R becomes L, b, a, R, and R is returned,
    // or null at the chain's end.
    const int aIndex = a->myIndex;
    const int bIndex = b->myIndex;
    a->myIndex = bIndex;
    b->myIndex = aIndex;
    // Moving `a` first and `b` second puts both where the other stood, whichever comes first.
    a->transform()->SetSiblingIndex(bIndex);
    b->transform()->SetSiblingIndex(aIndex);

    SlotItem* outerLeft = a->localLeftNeighber.get();
    SlotItem* outerRight = b->localRightNeighber.get();
    b->localLeftNeighber = outerLeft;
    b->localRightNeighber = a;
    a->localLeftNeighber = b;
    a->localRightNeighber = outerRight;
    if (outerLeft) outerLeft->localRightNeighber = b;
    if (outerRight) outerRight->localLeftNeighber = a;
    return a->localRightNeighber.get();
}

// Slides this cell right one swap at a time until the chain ends or a locked cell blocks it. Each
// swap leaves the next cell along in localRightNeighber, which moves the loop forward.
void SlotItem::CheckEmptyFields() {
    while (SlotItem* right = localRightNeighber.get()) {
        if (right->isSlotLock) return;
        Swap(this, right);
    }
}

void SlotItem::CheckEmptyFields(int iteration, SlotItem* startSlot) {
    if (!startSlot || iteration <= 0) return;
    engine::Transform* parent = startSlot->transform()->parent();
    if (!parent) return;
    // Kept as a number because startSlot itself may move; each pass starts from whichever cell now
    // stands there.
    const int startIndex = startSlot->myIndex;
    // One pass may not be enough: free, A, free, B becomes A, free, B, free after the first and A,
    // B, free, free after the second; a third finds nothing to move.
    for (int pass = 0; pass < iteration; ++pass) {
        if (startIndex < 0 || startIndex >= parent->childCount()) return;
        SlotItem* cell = parent->GetChild(startIndex)->gameObject()->GetComponent<SlotItem>();
        bool moved = false;
        while (cell) {
            SlotItem* right = cell->localRightNeighber.get();
            if (!right) break;
            if (!cell->free) {
                cell = right;
                continue;
            }
            if (right->isSlotLock) break;
            if (!right->free) {
                Swap(cell, right);  // the free cell moves one place right and the walk goes on with it
                moved = true;
            } else {
                cell = right;
            }
        }
        // A pass that moved nothing leaves the chain as it is, and so would every further pass.
        if (!moved) return;
    }
}

// --- pointer entry points ---------------------------------------------------------------------

bool SlotItem::CanBeDragged() const {
    if (!holdItem || locationSlot) return false;
    return holdItem->storageType != StorageType::Currency && holdItem->storageType != StorageType::Skill;
}

void SlotItem::OnBeginDrag(engine::PointerEventData&) {
    if (!CanBeDragged()) return;
    if (Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get()) screen->StartDrag(holdItem);
    HideItem();
    isDrag = true;
}

void SlotItem::OnEndDrag(engine::PointerEventData&) {
    if (!CanBeDragged()) return;
    isDrag = false;
    UnhideItem();
    if (Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get()) screen->StopDrag(this);
}

void SlotItem::OnPointerClick(engine::PointerEventData&) {
    if (holdItem && holdItem->storageType == StorageType::Skill) return;
    Equipment_UI* screen = EquipmentManager::instance().equipment_UI.get();
    const bool dragging = isDrag || (screen && screen->IsDrag());
    // Comes before the empty test, so an empty locked cell still explains its lock.
    if (isSlotLock) {
        if (dragging) return;
        if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
            popup->OpenNotification(lockInfoValue, Notifications_UI::Callback());
        return;
    }
    if (free || !holdItem || !canDisplayDetails || dragging || isRepair) return;
    if (locationSlot) {
        ExpeditionsManager::instance().OpenItemDetails(this);
        return;
    }
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
    EquipmentManager::instance().DisplayItemDetails(this);
}
