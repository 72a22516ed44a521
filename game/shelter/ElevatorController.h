#pragma once
// The elevator cabin that runs along the shaft beside the rooms.
//
// Built so far: its registration with the room manager and showing or hiding the cabin. Still to
// come with the shelter-walking issue: the rides between levels and the doors.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

class ElevatorController : public engine::Component {
public:
    engine::Ref<engine::Transform> elevatorRepresentation;  // the cabin
    engine::Ref<engine::Transform> elevatorStartPosition;
    float elevatorMoveHeight = 5;  // one level of the shaft

    void Awake() override;
    void SetActivElevator(bool value);
};
