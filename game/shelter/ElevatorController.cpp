/*
 * Runs a lift cabin along a shaft and slides the doors of the room it serves. A ride is a
 * coroutine on SheltersManager that shuts the doors, takes over those of the target room, moves
 * the cabin by its local height, opens up and then calls back. Update works alongside it: it moves
 * doorTime toward the side openDoors asks for, and the ride waits on doorTime to learn when the
 * doors are done. isElevatorMove keeps Update's distance check from changing openDoors in
 * mid-ride. Doors must stand closed whenever their positions are recorded.
 */
#include "game/shelter/ElevatorController.h"

#include <cmath>
#include <limits>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/frame/HelpFunc.h"
#include "game/player/Node.h"
#include "game/player/NodeSystem.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/SheltersManager.h"

namespace {

// How far the doors slide apart when open.
constexpr float kDoorOpening = 0.5f;

// Null for no node, a node without a graph or a graph without a room, so callers test one result.
Shelter* RoomOf(const Node* node) {
    NodeSystem* graph = node ? const_cast<Node*>(node)->GetNodeSystem() : nullptr;
    return graph ? graph->myShelter.get() : nullptr;
}

}  // namespace

void ElevatorController::Awake() { SheltersManager::instance().RegisterElevatorController(this); }

void ElevatorController::OnDestroy() {
    // The ride runs on the room manager: it must not outlive the cabin it moves.
    if (moveCourentine.IsRunning() && SheltersManager::HasInstance()) SheltersManager::instance().StopCoroutine(moveCourentine);
    OnElevatorEndMove = nullptr;
}

int ElevatorController::DeepOf(const Node* node) {
    const Shelter* room = RoomOf(node);
    // Without a room the depth counts as 2, the top level, which puts the stop at height 0.
    return room ? room->myDeep : 2;
}

float ElevatorController::GetElevatorPosYOnNode(const Node* node) const {
    // Depth 4 with a level height of 5 gives 5 x (4 - 2) = 10; callers negate it for a local y of
    // -10.
    return elevatorMoveHeight * static_cast<float>(DeepOf(node) - 2);
}

engine::Vector3 ElevatorController::GetElevatorPos() const {
    return elevatorRepresentation ? elevatorRepresentation->position() : engine::Vector3::zero();
}

// --- doors --------------------------------------------------------------------------------------

void ElevatorController::Update() {
    // At 2 per second a full swing takes half a second.
    const float step = 2 * engine::Time::deltaTime();
    doorTime = engine::Mathf::Clamp01(doorTime + (openDoors ? step : -step));
    // doorTime 1 gives the start position and 0 the end: at 0.25 the left door stands at x -0.375
    // from closed.
    if (engine::Transform* left = leftDoor.get())
        left->setLocalPosition(leftDoorLocalPosEnd + (leftDoorLocalPosStart - leftDoorLocalPosEnd) * doorTime);
    if (engine::Transform* right = rightDoor.get())
        right->setLocalPosition(rightDoorLocalPosEnd + (rightDoorLocalPosStart - rightDoorLocalPosEnd) * doorTime);
    // Checked after the doors have moved, so a change of openDoors shows from the next frame.
    const engine::Transform* target = doorsTarget.get();
    const engine::Transform* centre = elevatorCenterPoint.get();
    if (target && centre && !isElevatorMove)
        openDoors = engine::Vector3::Distance(centre->position(), target->position()) > 1;
}

void ElevatorController::TakeDoorsOf(const Node* node) {
    const Shelter* room = RoomOf(node);
    leftDoor = room ? room->GetElevatorLeftDoor() : nullptr;
    rightDoor = room ? room->GetElevatorRightDoor() : nullptr;
    if (leftDoor && rightDoor) UpdateElevatorDoorOffset();
}

// Takes the present position as closed and derives the open one from it. A left door recorded
// while open at -0.5 would from then on shut at -0.5 and open to -1.
void ElevatorController::UpdateElevatorDoorOffset() {
    if (!leftDoor || !rightDoor) return;
    leftDoorLocalPosStart = leftDoor->localPosition();
    rightDoorLocalPosStart = rightDoor->localPosition();
    leftDoorLocalPosEnd = leftDoorLocalPosStart + engine::Vector3{-kDoorOpening, 0, 0};
    rightDoorLocalPosEnd = rightDoorLocalPosStart + engine::Vector3{kDoorOpening, 0, 0};
}

// Leaves doorTime alone, so the next Update puts doors that are still held back where doorTime
// says.
void ElevatorController::CloseElevatorDoors() {
    if (!leftDoor || !rightDoor) return;
    leftDoor->setLocalPosition(leftDoorLocalPosStart);
    rightDoor->setLocalPosition(rightDoorLocalPosStart);
}

// --- the cabin ----------------------------------------------------------------------------------

void ElevatorController::GoElevator(Node* node, std::function<void()> onEndCallBack) {
    OnElevatorEndMove = std::move(onEndCallBack);
    engine::Transform* cabin = elevatorRepresentation.get();
    if (!cabin) return;
    // Starting from where the cabin is now lets a new ride replace one in mid-shaft without a
    // jump.
    startElevatorPosition = cabin->localPosition();
    endElevatorPosition = {startElevatorPosition.x, -GetElevatorPosYOnNode(node), startElevatorPosition.z};
    nextNode = node;
    SheltersManager& manager = SheltersManager::instance();
    if (moveCourentine.IsRunning()) manager.StopCoroutine(moveCourentine);
    moveCourentine = manager.StartCoroutine(MoveElevator());
}

engine::Routine ElevatorController::MoveElevator() {
    // Runs on the room manager; this component stops it when it is destroyed.
    openDoors = true;
    isElevatorMove = true;
    // Update brings doorTime to 1 meanwhile. Swapping doors earlier would leave the old room's
    // pair partly open, as Update moves only the pair held here.
    co_await engine::Until([this] { return doorTime >= 1; });

    TakeDoorsOf(nextNode.get());
    float t = 0;
    const float speed = 1;
    const engine::Vector3 start = startElevatorPosition;
    const engine::Vector3 end = endElevatorPosition;
    const float distance = engine::Vector3::Distance(start, end);
    // The cabin covers one unit a second: a single level of 5 takes 5 seconds and is eased, two
    // levels take 10 and run evenly.
    const bool eased = elevatorMoveHeight >= distance;
    while (t <= 1) {
        // A ride to the level the cabin stands at has no way to go: it is over at once.
        t = distance > 0 ? t + engine::Time::deltaTime() * speed / distance : std::numeric_limits<float>::infinity();
        // The last step passes 1 and is pinned to it, so the cabin lands exactly on the end
        // position, also when t is infinite.
        const float blend = t > 1 ? 1.0f : engine::Mathf::Clamp01(eased ? HelpFunc::EaseOutQuad(t) : t);
        if (engine::Transform* cabin = elevatorRepresentation.get()) cabin->setLocalPosition(start + (end - start) * blend);
        co_await engine::NextFrame();
    }

    isElevatorMove = false;
    openDoors = false;
    co_await engine::Until([this] { return doorTime <= 0.1f; });
    // Taken out first: the callback may start the next ride, which brings its own.
    const std::function<void()> done = std::move(OnElevatorEndMove);
    OnElevatorEndMove = nullptr;
    if (done) done();
}

void ElevatorController::SetElevatorOnLvL(Node* node) {
    if (moveCourentine.IsRunning()) SheltersManager::instance().StopCoroutine(moveCourentine);
    // The stopped ride can no longer clear this flag; left set, it would keep Update from opening
    // the doors for the survivor.
    isElevatorMove = false;
    openDoors = false;
    // Must come before TakeDoorsOf below: if the room stays the same, its doors are recorded again
    // and have to be read closed.
    CloseElevatorDoors();
    if (engine::Transform* cabin = elevatorRepresentation.get()) {
        const engine::Vector3 p = cabin->localPosition();
        cabin->setLocalPosition({p.x, -GetElevatorPosYOnNode(node), p.z});
    }
    nextNode = node;
    TakeDoorsOf(node);
}

void ElevatorController::PutElevatorOnStartPosition() {
    // Uses world positions, unlike the rides, which write the local one; a ride in motion would
    // overwrite this at its next step.
    if (elevatorRepresentation && elevatorStartPosition) elevatorRepresentation->setPosition(elevatorStartPosition->position());
}

void ElevatorController::SetActivElevator(bool value) {
    if (elevatorRepresentation) elevatorRepresentation->gameObject()->SetActive(value);
}

// --- riders -------------------------------------------------------------------------------------

void ElevatorController::EnterToElevator(engine::Transform* joinTransform) {
    // There is one stored parent, so one rider at a time.
    engine::Transform* cabin = elevatorRepresentation.get();
    if (!joinTransform || !cabin) return;
    // Entering again while riding keeps the parent to go back to, or the rider would stay on the
    // cabin for good.
    if (joinTransform->parent() != cabin) lastUserParent = joinTransform->parent();
    joinTransform->SetParent(cabin, true);
}

void ElevatorController::LeaveElevator(engine::Transform* joinTransform) {
    // Only a rider leaves: one who never entered keeps his place in the scene.
    if (!joinTransform || !elevatorRepresentation || joinTransform->parent() != elevatorRepresentation.get()) return;
    joinTransform->SetParent(lastUserParent.get(), true);
}
