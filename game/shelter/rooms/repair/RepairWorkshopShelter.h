#pragma once
// The repair workshop. Built so far: its slot table and the item reference of a slot, which moves
// along when an item under repair is dragged to another cell. Still to come with the shelter
// issue: the room itself (its panel, repairs, timers, collection, save and load).
#include "engine/runtime/Component.h"
#include "game/shelter/InShelterSlotsData.h"

class SlotItem;

class RepairWorkshopShelter : public engine::Component {
public:
    InShelterSlotsTable slotsData;

    // The slot now holds `slot`'s item; nothing for a slot index the room does not have.
    void SetSlotItem(int slotIndex, SlotItem* slot);
};
