#pragma once
// The workshop: crafting and disassembly.
//
// Built so far: its craft list's backpack entry, which follows the backpack the survivor wears.
// Still to come with the shelter issue: the room itself (crafting and disassembly jobs, timers,
// collection, its panel, save and load).
#include <vector>

#include "engine/runtime/Component.h"

struct ItemData;

class WorkshopShelter : public engine::Component {
public:
    std::vector<const ItemData*> craftingItems;

    // The first backpack kind of the craft list becomes `item` (the next backpack to craft), or
    // leaves the list when `item` is none; at most one entry changes.
    void UpdateBackpackCraftingItem(const ItemData* item);
};
