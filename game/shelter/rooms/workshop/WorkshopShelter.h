#pragma once
// The workshop: crafting and disassembly.
//
// Built so far: building, upgrading, skipping and destroying the room, its upgrade information,
// keeping its saved jobs, and its craft list's backpack entry, which follows the backpack the
// survivor wears. Still to come with the workshop's issue: the crafting and disassembly jobs with
// their timers and collect bubbles, and the workshop panel (ShelterAction opens it).
#include <vector>

#include "game/shelter/rooms/crafting/CraftingRoomShelter.h"

struct ItemData;

class WorkshopShelter : public CraftingRoomShelter<WorkshopShelterData> {
public:
    std::vector<const ItemData*> craftingItems;

    // The first backpack kind of the craft list becomes `item` (the next backpack to craft), or
    // leaves the list when `item` is none; at most one entry changes.
    void UpdateBackpackCraftingItem(const ItemData* item);

protected:
    std::string UpgradeCaption() const override { return "New items:"; }
};
