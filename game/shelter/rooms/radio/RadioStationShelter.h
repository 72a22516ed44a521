#pragma once
// The radio station: trade offers of items for money, renewed on a clock.
//
// Built so far: building, upgrading, skipping and destroying the room, and keeping its saved jobs.
// Still to come with its issue: the offers, the radio panel (ShelterAction opens it), the renewal clock and the upgrade information.
#include "game/frame/data/ShelterKinds.h"
#include "game/shelter/ProductionShelter.h"

class RadioStationShelter : public ProductionShelter<RadioStationShelterData> {};
