#pragma once
// The bedroom: the survivor sleeps here to restore his energy.
//
// Built so far: building, upgrading, skipping and destroying the room, and keeping its saved jobs.
// Still to come with its issue: sleeping, the sleep panel (ShelterAction opens it), the energy catch-up and the upgrade information.
#include "game/frame/data/ShelterKinds.h"
#include "game/shelter/ProductionShelter.h"

class BedroomShelter : public ProductionShelter<RestShelterData> {};
