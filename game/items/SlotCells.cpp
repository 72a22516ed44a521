/*
 * Holds the walks over cell lists that the item containers share; null entries are skipped, and a
 * cell's content is changed only through its own methods.
 */
#include "game/items/SlotCells.h"

#include "engine/runtime/GameObject.h"
#include "game/frame/data/ItemData.h"

SlotItem* SlotCells::AtPosition(const engine::Transform* parent, int index) {
    if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
    return parent->GetChild(index)->gameObject()->GetComponent<SlotItem>();
}

// The remembered cell may have been swapped away from the front, so the walk left runs even when
// one is known. With nothing remembered and no cell lacking a left neighbour, the result is null.
SlotItem* SlotCells::ChainHead(engine::Ref<SlotItem>& remembered, const List& cells) {
    SlotItem* cell = remembered.get();
    if (!cell) {
        for (auto it = cells.rbegin(); it != cells.rend(); ++it)
            if (*it && !(*it)->localLeftNeighber) {
                cell = it->get();
                break;
            }
    }
    while (cell && cell->localLeftNeighber) cell = cell->localLeftNeighber.get();
    remembered = cell;
    return cell;
}

int SlotCells::FreeUnlocked(const List& cells) {
    int count = 0;
    for (const auto& cell : cells)
        if (cell && cell->free && !cell->isSlotLock) ++count;
    return count;
}

// Goes by the free flag alone, without checking for an item.
std::vector<SlotItem*> SlotCells::Occupied(const List& cells) {
    std::vector<SlotItem*> occupied;
    for (const auto& cell : cells)
        if (cell && !cell->free) occupied.push_back(cell.get());
    return occupied;
}

void SlotCells::AgeFood(const List& cells, bool storageSectionOnly) {
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        SlotItem* cell = it->get();
        if (!cell) continue;
        const ItemData* item = cell->holdItem;
        const bool ages = !cell->free && item && item->storageType == StorageType::Fridge && item->haveCondition &&
                          (!storageSectionOnly || cell->storageType == StorageType::Storage);
        // The loss stops at 0 and the spoiled item stays in its cell. The Refresh below repeats
        // the badge check but takes no further condition.
        if (ages) cell->ConsumeCondition(item->conditionLose);
        cell->Refresh();
    }
}

void SlotCells::RefreshAll(const List& cells) {
    for (const auto& cell : cells)
        if (cell) cell->Refresh();
}
