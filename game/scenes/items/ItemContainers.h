#pragma once
// The item hub's containers as the equipment screen holds them: the storage panel with its section
// tabs, counts, paged cell strip (under the event catcher that tells taps, holds and swipes apart)
// and the panel shown for a section without a room; the backpack's grid; the survivor between his
// weapon and armour cells, with the hand cells beside him; and the found-items area with its take-
// all and leave buttons. Each container registers with the hub when it is created; the storage and
// backpack cells are made later from the cell template.
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class BackPackController;
class CustomGridLayoutGroup;
class EventsCatcher;
class OnHandController;
class StorageController;
class YouFoundController;

namespace game {

struct ItemContainers {
    StorageController* storage = nullptr;
    BackPackController* backpack = nullptr;
    OnHandController* hands = nullptr;
    YouFoundController* found = nullptr;
    // The storage's page strip and what lies over it.
    engine::RectTransform* storageStrip = nullptr;
    CustomGridLayoutGroup* storageGrid = nullptr;
    EventsCatcher* storageCatcher = nullptr;
    engine::RectTransform* storageArea = nullptr;  // tabs, strip and dots
    engine::RectTransform* pageDots = nullptr;
    engine::RectTransform* locationPageDots = nullptr;
    engine::RectTransform* belowStrip = nullptr;   // the third row, where the location panel goes
    engine::GameObject* storageBackground = nullptr;
    engine::GameObject* storageLocationBackground = nullptr;
    engine::GameObject* backpackBackground = nullptr;
    engine::GameObject* backpackLocationBackground = nullptr;
    // The survivor figure: a rect to hold the skeleton, with room above it for the use bars.
    engine::RectTransform* survivorStage = nullptr;
    engine::Button* takeAllButton = nullptr;
};

// Lays the panels out from the top of `area`, which they share.
ItemContainers BuildItemContainers(engine::RectTransform* area);

}  // namespace game
