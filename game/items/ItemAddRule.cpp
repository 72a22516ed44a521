/*
 * Fills item cells one after another, carrying the remaining count from cell to cell. Take decides
 * for a single cell when adding, and Merge does so when a dragged stack is spread over others; the
 * chain and list variants differ only in how they reach the next cell. Take and Merge return the
 * units moved, while the add methods return what is left over.
 */
#include "game/items/ItemAddRule.h"

#include <algorithm>

#include "game/frame/data/ItemData.h"
#include "game/items/EquipmentManager.h"
#include "game/items/SlotItem.h"
#include "game/player/PlayerCurrency.h"

// Expects a positive count, which both callers check before each call; the non-stackable branch
// takes one unit without looking at it.
int ItemAddRule::Take(SlotItem* cell, const ItemData* item, int count, float condition, bool intoStorageSection) {
    if (!cell || cell->isSlotLock) return 0;
    const bool wasFree = cell->free;
    int taken = 0;
    if (item->isStackable) {
        if (!wasFree && (cell->holdItem != item || cell->ItemsCount() >= item->stackSize ||
                         !CompatibleConditions(cell->itemCondition, condition)))
            return 0;
        const int held = wasFree ? 0 : cell->ItemsCount();
        // With a stack size of 10, 7 held and 5 offered, 3 are taken and the caller carries 2 to
        // the next cell.
        taken = std::min(count, item->stackSize - held);
        if (taken <= 0) return 0;
        cell->itemCondition = wasFree ? condition : (cell->itemCondition + condition) * 0.5f;
        cell->SetItemsCount(held + taken);
    } else {
        if (!wasFree) return 0;
        taken = 1;
        cell->itemCondition = condition;
        cell->SetItemsCount(1);
    }
    cell->holdItem = item;
    EquipmentManager::instance().SetDirtySlotItem(cell);
    if (intoStorageSection) cell->storageType = StorageType::Storage;
    cell->free = false;
    // Comes last, so the cell is redrawn with its new item, count and condition.
    cell->Refresh();
    return taken;
}

int ItemAddRule::AddToChain(SlotItem* head, const ItemData* item, int count, float condition,
                            bool intoStorageSection) {
    if (!item) return count;
    if (item->storageType == StorageType::Currency) {
        PlayerCurrency::AddMoney(count);
        return 0;
    }
    // The walk ends at the last cell or once everything is placed, and each Take lowers the count
    // the next cell is offered.
    for (SlotItem* cell = head; cell && count > 0; cell = cell->localRightNeighber.get())
        count -= Take(cell, item, count, condition, intoStorageSection);
    return count;
}

int ItemAddRule::AddToCells(const std::vector<engine::Ref<SlotItem>>& cells, const ItemData* item, int count,
                            float condition, bool intoStorageSection) {
    if (!item) return count;
    if (item->storageType == StorageType::Currency) {
        PlayerCurrency::AddMoney(count);
        return 0;
    }
    for (const auto& cell : cells) {
        if (count <= 0) break;
        count -= Take(cell.get(), item, count, condition, intoStorageSection);
    }
    return count;
}

// Does not top up stacks: a started stack of the same item is passed over. Returns the filled cell
// so the caller can go on working with it.
SlotItem* ItemAddRule::AddOneToFirstFree(SlotItem* head, const ItemData* item, float condition) {
    if (!item) return nullptr;
    for (SlotItem* cell = head; cell; cell = cell->localRightNeighber.get()) {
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

int ItemAddRule::Merge(SlotItem* candidate, SlotItem* dragged, const ItemData* holdItem, int units) {
    // The dragged cell is itself part of the container being walked, so it must be skipped or it
    // would merge into itself.
    if (!candidate || candidate == dragged || candidate->isSlotLock || candidate->free) return 0;
    if (candidate->holdItem != holdItem || !holdItem->isStackable || candidate->ItemsCount() >= holdItem->stackSize)
        return 0;
    if (!CompatibleConditions(candidate->itemCondition, dragged->itemCondition)) return 0;
    // A plain average whatever the unit counts: 1.0 and 0.5 give 0.75.
    candidate->itemCondition = (candidate->itemCondition + dragged->itemCondition) * 0.5f;
    // Must be worked out before AddItem raises the count. With 8 of 10 held and 5 dragged, 2 move
    // and 3 remain for later cells.
    const int moved = std::min(units, holdItem->stackSize - candidate->ItemsCount());
    candidate->AddItem(moved);
    candidate->Refresh();
    dragged->RemoveItem(moved, true);
    return moved;
}

void ItemAddRule::StackIntoChain(SlotItem* head, SlotItem* dragged, const ItemData* holdItem, int itemsCount) {
    if (!head || !dragged || !holdItem) return;
    // Stops as soon as the dragged units are used up, so an emptied dragged cell is not merged
    // again.
    for (SlotItem* cell = head; cell && itemsCount > 0; cell = cell->localRightNeighber.get())
        itemsCount -= Merge(cell, dragged, holdItem, itemsCount);
}

void ItemAddRule::StackIntoCells(const std::vector<engine::Ref<SlotItem>>& cells, SlotItem* dragged,
                                 const ItemData* holdItem, int itemsCount) {
    if (!dragged || !holdItem) return;
    for (const auto& cell : cells) {
        if (itemsCount <= 0) break;
        itemsCount -= Merge(cell.get(), dragged, holdItem, itemsCount);
    }
}
