#pragma once
// The survivor living in the shelter on his own: walks over the rooms' walking graph, rides the
// elevator, serves working rooms and leaves rooms that start an upgrade or are destroyed.
//
// Still to come with the shelter-walking issue: the walking itself, the rides and every operation
// below, which do nothing yet; the rooms already tell it what happens to them.
#include "engine/runtime/Component.h"

class Shelter;

class PlayerShelterMovement : public engine::Component {
public:
    void AddRoomToAction(Shelter* shelter) { (void)shelter; }
    void RemoveRoomFromAction(Shelter* shelter) { (void)shelter; }
    void CheckWhenShelterUpgrade(Shelter* shelter) { (void)shelter; }
    void CheckWhenShelterEndUpgrade(Shelter* shelter) { (void)shelter; }
    void CheckWhenShelterDestroy(Shelter* shelter) { (void)shelter; }
    void SetDeactivPlayer(bool visible) { (void)visible; }
    void SetPlayerInStartElevator() {}
    void FindNewPath() {}
};
