#pragma once
// One crafting job of a production room, as the room and its panels hold it in memory. Saved as a
// CraftingItemModel row by the crafting store.
#include <string>

struct ItemData;

struct InShelterCraftingData {
    bool inAction = false;     // the timer runs
    bool isCollected = true;   // false for every job a room creates
    std::string timerId;
    const ItemData* item = nullptr;
};
