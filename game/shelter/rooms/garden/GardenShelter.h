#pragma once
// The garden: beds where seeds grow into food.
//
// Built so far: building, upgrading, skipping and destroying the room, and keeping its saved jobs.
// Still to come with its issue: its beds, planting, harvesting, the garden panel (ShelterAction opens it) and the upgrade information.
#include "game/frame/data/ShelterKinds.h"
#include "game/shelter/ProductionShelter.h"

class GardenShelter : public ProductionShelter<GardenShelterData> {};
