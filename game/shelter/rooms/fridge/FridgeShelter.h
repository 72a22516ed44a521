#pragma once
// The fridge room: it gives the fridge section its cells, where food does not spoil, and moves
// food there from the storage section, the backpack and the hands whenever it gains cells.
#include "engine/runtime/Ref.h"
#include "game/player/Node.h"
#include "game/shelter/rooms/storage/StorageSectionShelter.h"

class FridgeShelter : public StorageSectionShelter<FridgeShelterData> {
public:
    engine::Ref<Node> fridgeNode;  // the room's storage point; nothing here uses it

    void ActionAfterBuild() override;
    void WhenEndUpgrade() override;
};
