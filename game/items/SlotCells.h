#pragma once
// What every container does over its list of cells: find the cell at a display position, the head
// of a chain, the free or occupied cells, and redraw them all.
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "game/items/SlotItem.h"

class SlotCells {
public:
    using List = std::vector<engine::Ref<SlotItem>>;

    // The cell at display position `index` under `parent`; none outside it.
    static SlotItem* AtPosition(const engine::Transform* parent, int index);
    // The first cell of a chain: from the remembered cell walk left (and remember the result);
    // with nothing remembered, the last cell of the list without a left neighbour.
    static SlotItem* ChainHead(engine::Ref<SlotItem>& remembered, const List& cells);
    static int FreeUnlocked(const List& cells);
    static std::vector<SlotItem*> Occupied(const List& cells);
    static void RefreshAll(const List& cells);
    // The ageing tick, last cell first: food (own section Fridge) with a condition loses its loss
    // once, in cells of the Storage section only when `storageSectionOnly`; every cell is redrawn.
    static void AgeFood(const List& cells, bool storageSectionOnly);
};
