#pragma once
// The elevator cabin that runs along the shaft beside the rooms. It moves the cabin from level to
// level, opens and closes the doors of the room at which the cabin stands, and lets the survivor
// ride by parenting his figure to the cabin. The survivor's walking decides when to ride; the
// elevator only moves and calls back once a ride is over.
//
// Levels: a room of depth d (the top room has 2) has its stop at the cabin's local height
// -(elevatorMoveHeight x (d - 2)), so the cabin's parent stands at the top room's stop.
//
// Doors: `doorTime` 0 is open, 1 closed; `openDoors` true drives them toward closed (the name
// reads inverted). Between rides they open while the survivor is within a unit of the cabin's
// centre; during a ride they stay shut. In our flat world the doors slide sideways.
#include <functional>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"

class Node;

class ElevatorController : public engine::Component {
public:
    engine::Ref<engine::Transform> elevatorRepresentation;  // the cabin
    engine::Ref<engine::Transform> elevatorCenterPoint;     // where the rider stands
    engine::Ref<engine::Transform> elevatorStartPosition;   // where the cabin waits before the first ride
    float elevatorMoveHeight = 5;                            // one level of the shaft
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    engine::Ref<Node> nextNode;
    engine::Ref<engine::Transform> lastUserParent;
    engine::Vector3 startElevatorPosition;
    engine::Vector3 endElevatorPosition;
    std::function<void()> OnElevatorEndMove;
    bool isElevatorMove = false;
    engine::Vector3 leftDoorLocalPosStart;
    engine::Vector3 rightDoorLocalPosStart;
    engine::Vector3 leftDoorLocalPosEnd;
    engine::Vector3 rightDoorLocalPosEnd;
    float doorTime = 0;
    bool openDoors = false;
    engine::Ref<engine::Transform> doorsTarget;  // the survivor's figure
    engine::RoutineHandle moveCourentine;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A ride to the level of `node`'s room; a running ride is replaced (its callback never runs).
    void GoElevator(Node* node, std::function<void()> onEndCallBack);
    // The cabin at `node`'s level at once, cancelling a running ride without its callback.
    void SetElevatorOnLvL(Node* node);
    void UpdateElevatorDoorOffset();
    void CloseElevatorDoors();
    void PutElevatorOnStartPosition();
    void SetActivElevator(bool value);
    engine::Vector3 GetElevatorPos() const;
    // How far below the top room's stop the node's level lies.
    float GetElevatorPosYOnNode(const Node* node) const;
    void EnterToElevator(engine::Transform* joinTransform);
    void LeaveElevator(engine::Transform* joinTransform);

private:
    engine::Routine MoveElevator();
    // The doors of the room that holds `node`; none when the room has none.
    void TakeDoorsOf(const Node* node);
    static int DeepOf(const Node* node);
};
