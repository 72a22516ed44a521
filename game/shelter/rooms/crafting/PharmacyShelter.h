#pragma once
// The pharmacy: makes medicines.
//
// Built so far: building, upgrading, skipping and destroying the room, its upgrade information,
// and keeping its saved jobs. Still to come with the crafting rooms' issue: the craft list, the
// jobs with their timers and collect bubbles, and the crafting panel (ShelterAction opens it).
#include "game/shelter/rooms/crafting/CraftingRoomShelter.h"

class PharmacyShelter : public CraftingRoomShelter<PharmacyShelterData> {
protected:
    std::string UpgradeCaption() const override { return "New medicines:"; }
};
