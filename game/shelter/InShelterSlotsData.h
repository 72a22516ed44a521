#pragma once
// One slot of a slot-based room (repair workshop, garden, distillery) as the room holds it in memory.
// Saved as a row of the matching room store.
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Ref.h"

struct ItemData;
class SlotItem;

struct InShelterSlotsData {
    int index = 0;
    bool isUnlock = false;
    bool isCollected = true;  // nothing waits to be collected
    bool openCollect = false; // the product is ready to collect (garden)
    std::string timerId;
    bool inAction = false;    // a job runs
    int requiredLvl = 0;
    int premiumPrice = 0;
    bool isCollectedOneTime = false;  // harvested at least once (garden)
    engine::Ref<SlotItem> slotItem;   // the item being worked on (repair)
    const ItemData* itemData = nullptr;
};

// A room's slots by slot index. Rooms and panels share the slot records.
using InShelterSlotsTable = std::map<int, std::shared_ptr<InShelterSlotsData>>;
