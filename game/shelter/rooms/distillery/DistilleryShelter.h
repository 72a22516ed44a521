#pragma once
// The distillery, whose panel is the skill lab.
//
// Built so far: building, upgrading, skipping and destroying the room, and keeping its saved jobs.
// Still to come with its issue: the skill lab (ShelterAction opens it), its restored jobs and the upgrade information.
#include "game/frame/data/ShelterKinds.h"
#include "game/shelter/ProductionShelter.h"

class DistilleryShelter : public ProductionShelter<DistilleryShelterData> {};
