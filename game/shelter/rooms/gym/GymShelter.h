#pragma once
// The gym: the survivor's workouts that raise his training levels.
//
// Built so far: building, upgrading, skipping and destroying the room, and keeping its saved jobs.
// Still to come with its issue: the workouts, the gym panel (ShelterAction opens it), the quick button and the upgrade information.
#include "game/frame/data/ShelterKinds.h"
#include "game/shelter/ProductionShelter.h"

class GymShelter : public ProductionShelter<GymShelterData> {};
