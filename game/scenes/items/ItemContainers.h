#pragma once
// The item hub's containers as the equipment screen holds them: the storage panel with its section
// tabs, counts, cell grid and the panel shown for a section without a room; the backpack's grid; the
// hands with the weapon and armour cells; and the found-items area. Each container registers with
// the hub when it is created; the storage and backpack cells are made later from the cell template.
#include "engine/ui/RectTransform.h"

class BackPackController;
class OnHandController;
class StorageController;
class YouFoundController;

namespace game {

struct ItemContainers {
    StorageController* storage = nullptr;
    BackPackController* backpack = nullptr;
    OnHandController* hands = nullptr;
    YouFoundController* found = nullptr;
};

// Lays the three panels out from the top of `area`, which they share.
ItemContainers BuildItemContainers(engine::RectTransform* area);

}  // namespace game
