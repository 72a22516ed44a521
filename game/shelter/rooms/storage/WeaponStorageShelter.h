#pragma once
// The weapon storage: it gives the weapon section its cells.
#include "engine/runtime/Ref.h"
#include "game/player/Node.h"
#include "game/shelter/rooms/storage/StorageSectionShelter.h"

class WeaponStorageShelter : public StorageSectionShelter<WeaponStorageShelterData> {
public:
    engine::Ref<Node> fridgeNode;  // the room's storage point; nothing here uses it
};
