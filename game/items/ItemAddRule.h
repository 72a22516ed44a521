#pragma once
// The add rule that the storage sections, the backpack and the hands follow, and the merge of a
// dragged cell into the stacks of a container.
//
// Adding: a currency item goes to money instead (result 0). Otherwise the cells are walked from the
// head (the chain from its first cell, or the hands in list order), locked cells skipped. A cell
// takes units when it is free, or when it holds the same stackable item below its stack size with a
// compatible condition (both above 0, or both exactly 0). A stack takes the average of the two
// conditions, not a weighted one: 9 units at 1.0 plus 1 unit at 0.5 give 10 units at 0.75. A
// non-stackable item takes one unit per free cell. The result is the count not placed.
#include <vector>

#include "engine/runtime/Ref.h"

struct ItemData;
class SlotItem;

class ItemAddRule {
public:
    // `intoStorageSection`: cells that take units get section Storage (the backpack and the hands).
    static int AddToChain(SlotItem* head, const ItemData* item, int count, float condition, bool intoStorageSection);
    static int AddToCells(const std::vector<engine::Ref<SlotItem>>& cells, const ItemData* item, int count,
                          float condition, bool intoStorageSection);
    // Merges `dragged` (holding `itemsCount` units of `holdItem`) into the other stacks; an emptied
    // dragged cell is cleared and compacted.
    static void StackIntoChain(SlotItem* head, SlotItem* dragged, const ItemData* holdItem, int itemsCount);
    static void StackIntoCells(const std::vector<engine::Ref<SlotItem>>& cells, SlotItem* dragged,
                               const ItemData* holdItem, int itemsCount);
    // One unit into the first free unlocked cell of the chain; none when there is none.
    static SlotItem* AddOneToFirstFree(SlotItem* head, const ItemData* item, float condition);
    // Both above 0, or both exactly 0.
    static bool CompatibleConditions(float a, float b) { return (a > 0 && b > 0) || (a == 0 && b == 0); }

private:
    // Puts what the cell takes into it; returns the units taken (0 when it takes none).
    static int Take(SlotItem* cell, const ItemData* item, int count, float condition, bool intoStorageSection);
    // Moves what fits from the dragged cell into the candidate; returns the units moved.
    static int Merge(SlotItem* candidate, SlotItem* dragged, const ItemData* holdItem, int units);
};
