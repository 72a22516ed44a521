#pragma once
// The repair workshop: repairs worn weapons and armour in its slots.
//
// Built so far: building, upgrading, skipping and destroying the room, keeping its saved slots
// (a room holding an item under repair is not destroyed), its slot table and the item reference
// of a slot, which moves along when an item under repair is dragged to another cell. Still to come
// with the repair workshop's issue: the repairs, their timers and collect bubbles, the repair
// panel (ShelterAction opens it) and the upgrade information.
#include "game/frame/data/ShelterKinds.h"
#include "game/shelter/InShelterSlotsData.h"
#include "game/shelter/ProductionShelter.h"

class SlotItem;

class RepairWorkshopShelter : public ProductionShelter<RepairShelterData> {
public:
    InShelterSlotsTable slotsData;

    // The slot now holds `slot`'s item; nothing for a slot index the room does not have.
    void SetSlotItem(int slotIndex, SlotItem* slot);
};
