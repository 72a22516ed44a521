#pragma once
// The storage room: it gives the storage section its cells.
#include "engine/runtime/Ref.h"
#include "game/player/Node.h"
#include "game/shelter/rooms/storage/StorageSectionShelter.h"

class StorageShelter : public StorageSectionShelter<StorageShelterData> {
public:
    engine::Ref<Node> storageNode;  // the room's storage point; nothing here uses it
};
