#pragma once
// The tailor's workshop: makes clothing and armour.
//
// Built so far: building, upgrading, skipping and destroying the room, its upgrade information,
// and keeping its saved jobs. Still to come with the crafting rooms' issue: the craft list, the
// jobs with their timers and collect bubbles, and the crafting panel (ShelterAction opens it).
#include "game/shelter/rooms/crafting/CraftingRoomShelter.h"

class ClothingWorkshopShelter : public CraftingRoomShelter<ClothingWorkshopShelterData> {
protected:
    std::string UpgradeCaption() const override { return "New outfits:"; }
};
