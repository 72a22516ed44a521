#pragma once
// The shelter tower. Built so far: its registration with the shelter manager and the two surface
// house models switched around the intro comic. Still to come with the shelter issue: the room
// creator, room placement, terrain obstacles and the camera limits.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

class SheltersTowerController : public engine::Component {
public:
    engine::Ref<engine::GameObject> houseModelBeforeComic;  // set by the scene builder
    engine::Ref<engine::GameObject> houseModelAfterComic;

    void Awake() override;

    void DisplayHouseModelAfterComic();
    void DisplayHouseModelBeforeComic();
    // A terrain obstacle stands at the room-creation position; none until obstacles come.
    bool IsObstacleOnTheRoad() const { return false; }
};
