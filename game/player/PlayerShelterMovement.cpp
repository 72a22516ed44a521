/*
 * Moves the survivor through the node graphs of the shelter's rooms, rides him in the elevator and
 * has him play a spot's animation in a working room. Update follows the Pathfinding result by
 * actualPathIndex; Walk makes the step, and Arrive decides between a ride, the next node, the room
 * action and a new walk. Freezing and isInElevator both halt the walking, and the callback at the
 * end of a ride lifts them. Rooms that start work, upgrade or are destroyed redirect him, as do
 * sleep and death. A path has to be planned from actualNode, so that is set before each search.
 */
#include "game/player/PlayerShelterMovement.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/player/AnimationController.h"
#include "game/player/Node.h"
#include "game/player/NodeSystem.h"
#include "game/player/Pathfinding.h"
#include "game/player/PlayerManager.h"
#include "game/shelter/ElevatorController.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/SheltersManager.h"

namespace {

Shelter* RoomOf(Node* node) {
    NodeSystem* graph = node ? node->GetNodeSystem() : nullptr;
    return graph ? graph->myShelter.get() : nullptr;
}

Node* ElevatorNodeOf(Shelter* room) {
    NodeSystem* graph = room ? room->nodeSystem.get() : nullptr;
    return graph ? graph->FindElevatorNode() : nullptr;
}

// Compares graphs, not rooms; a missing node, room or graph never matches.
bool InGraphOf(Node* node, const Shelter* room) {
    return node && room && room->nodeSystem && node->GetNodeSystem() == room->nodeSystem.get();
}

engine::Vector3 PositionOf(const Node* node) { return node->transform()->position(); }

}  // namespace

// --- helpers -------------------------------------------------------------------------------------

ElevatorController* PlayerShelterMovement::Elevator() {
    // Null when there is no shelters manager or no elevator, so callers test the result each time.
    return SheltersManager::HasInstance() ? SheltersManager::instance().elevatorController.get() : nullptr;
}

Node* PlayerShelterMovement::RandomWalkingNode() {
    return SheltersManager::HasInstance() ? SheltersManager::instance().sheltersWalkingPathsController.GetRandomNode() : nullptr;
}

int PlayerShelterMovement::PathCount() const { return _pathfinding ? static_cast<int>(_pathfinding->path.size()) : 0; }

// Null for an index outside the path as well as for a node that is gone. Callers rely on this when
// they pass actualPathIndex - 1 at the start of a path, or the last index of an empty one.
Node* PlayerShelterMovement::PathNode(int index) const {
    if (index < 0 || index >= PathCount()) return nullptr;
    return _pathfinding->path[static_cast<size_t>(index)].get();
}

void PlayerShelterMovement::Search(Node* from, Node* to) {
    if (Pathfinding* pf = _pathfinding.get()) {
        pf->startNode = from;
        pf->targetNode = to;
        pf->FindPath();
    }
    // The old index means nothing on a new path, so walking starts again at its first node.
    actualPathIndex = 0;
}

// Wraps a method for use as a later callback. The reference is tested when the callback runs, so a
// ride or animation that outlives the walker does nothing.
std::function<void()> PlayerShelterMovement::Guarded(void (PlayerShelterMovement::*handler)()) {
    engine::Ref<PlayerShelterMovement> self(this);
    return [self, handler] {
        if (PlayerShelterMovement* walker = self.get()) (walker->*handler)();
    };
}

void PlayerShelterMovement::SetActualNode(Node* node) {
    actualNode = node;
    OnActualNodeChange(node);
}

void PlayerShelterMovement::OnActualNodeChange(Node* node) {
    const Shelter* room = RoomOf(node);
    const ShelterData* data = room ? room->GetShelterData() : nullptr;
    // A room without footstep sounds leaves those of the previous room in place.
    if (data && data->footStepsAudioData && animationController) animationController->footStepsAudioData = data->footStepsAudioData;
}

void PlayerShelterMovement::Board() {
    ElevatorController* elevator = Elevator();
    engine::Transform* body = movingObject.get();
    if (!elevator || !body) return;
    // He is put on the cabin floor before he enters, so the ride begins from the cabin's centre.
    if (const engine::Transform* floor = elevator->elevatorCenterPoint.get()) body->setPosition(floor->position());
    elevator->EnterToElevator(body);
}

// --- life ----------------------------------------------------------------------------------------

void PlayerShelterMovement::Awake() {
    PlayerManager& player = PlayerManager::instance();
    player.SetPlayerShelterMovementScript(this);
    player.SetPlayerAnimationController(animationController.get());
}

void PlayerShelterMovement::Start() {
    for (const engine::Ref<engine::GameObject>* marker : {&startPos, &endPos, &actualPos})
        if (engine::GameObject* object = marker->get()) object->SetActive(debug);
    PlayerManager& player = PlayerManager::instance();
    player.ListenPlayerDeath(this);
    player.RegisterListener(this);
    _pathfinding = GetComponent<Pathfinding>();
    if (ElevatorController* elevator = Elevator()) elevator->doorsTarget = movingObject.get();
    // Hidden and frozen until Update has found a first node for him to stand on.
    SetDeactivPlayer(false);
    if (ElevatorController* elevator = Elevator()) elevator->SetActivElevator(false);
}

void PlayerShelterMovement::OnDestroy() {
    if (PlayerManager::HasInstance()) {
        PlayerManager& player = PlayerManager::instance();
        player.UnlistenPlayerDeath(this);
        player.UnregisterListener(this);
        // Cleared only if it still points here, so that another walker registered since is not
        // dropped.
        if (player.playerShelterMovement.get() == this) player.playerShelterMovement = nullptr;
    }
    onTouchTarget = nullptr;
}

// --- every frame ---------------------------------------------------------------------------------

void PlayerShelterMovement::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* body = movingObject.get();
    if (!body) return;
    if (debug) StepDebugMarkers();

    // Nothing else can run without a node to stand on, so a random one is looked for every half
    // second until a room offers one.
    if (!actualNode) {
        refreshNodeTimer += dt;
        if (refreshNodeTimer < 0.5f) return;
        Node* node = RandomWalkingNode();
        SetActualNode(node);
        if (node) {
            if (!isInElevator) body->setPosition(PositionOf(node));
            if (ElevatorController* elevator = Elevator()) elevator->SetElevatorOnLvL(node);
            // The order matters: showing him also unfreezes him, SetPlayerInStartElevator freezes
            // him again for the ride and moves actualNode to the stop, and FindNewPath then plans
            // from that stop.
            SetDeactivPlayer(true);
            SetPlayerInStartElevator();
            FindNewPath();
        }
        refreshNodeTimer = 0;
        return;
    }

    if (!start) {
        // Done once, on the first frame that begins with a node known.
        if (!SheltersManager::instance().IsShelterTypeBuilt(ShelterType::Bedroom)) SetPlayerInStartElevator();
        start = true;
    }

    // A timed stop ends here by itself, while a plain freeze lasts until FreezMovement(false).
    // When a timed stop runs out during a ride, isInElevator still holds him.
    if (freezMovement || isInElevator) {
        if (freezMovementOnTime) {
            freezMovementTimer += dt;
            if (freezMovementTimer >= freezOnMovement) {
                freezMovement = false;
                freezMovementOnTime = false;
                if (animationController) animationController->PlayWalkAnim();
            }
        }
        return;
    }

    // Reset while he walks, so that the next timed stop counts from zero.
    freezMovementTimer = 0;
    Node* target = PathNode(actualPathIndex);
    if (!target) {
        // The way ahead went with a destroyed room (or none was found yet): plan a new walk.
        FindNewPath();
        return;
    }
    Walk(target, dt);

    // Facing: toward the node being walked to, unless a room spot's animation owns it.
    if (Node* next = PathNode(actualPathIndex); next && !isIdleAnimPlay && animationController) {
        // The vector points from the node to him, so a negative x means the node lies to the
        // right. At x 2 with the node at x 5, d is -1 and he faces 1.
        const engine::Vector3 away = body->position() - PositionOf(next);
        const float length = away.magnitude();
        const float d = length < 0.00001f ? 0.0f : away.x / length;
        animationController->SetFaceDir(d < 0 ? 1 : -1);
    }
}

void PlayerShelterMovement::StepDebugMarkers() {
    auto place = [](const engine::Ref<engine::GameObject>& marker, Node* node) {
        if (marker && node) marker->transform()->setPosition(PositionOf(node));
    };
    place(startPos, actualNode.get());
    place(endPos, PathNode(PathCount() - 1));
    place(actualPos, PathNode(actualPathIndex));
}

void PlayerShelterMovement::Walk(Node* target, float deltaTime) {
    engine::Transform* body = movingObject.get();
    body->setPosition(engine::Vector3::MoveTowards(body->position(), PositionOf(target), speed * deltaTime));
    moveTimer += deltaTime;
    // After a random stretch of walking he pauses for a random time, and both lengths are drawn
    // anew. On the way to a working room he does not pause.
    if (moveTimer > stayOnMoveTime && !isExecuteRoomAction) {
        if (animationController) animationController->PlayRandomIdleAnim();
        moveTimer = 0;
        stayOnMoveTime = engine::Random::Range(minMoveTime, maxMoveTime);
        FreezMovementOnTime(engine::Random::Range(minIdleTime, maxIdleTime));
        return;
    }
    // MoveTowards does not overshoot and lands on the node itself, so this small tolerance is
    // enough at any frame rate.
    if (engine::Vector3::Distance(body->position(), PositionOf(target)) < 0.001f) Arrive(target, deltaTime);
}

void PlayerShelterMovement::Arrive(Node* target, float deltaTime) {
    const int last = PathCount() - 1;
    // Another elevator node further along means the path changes level here. If none follows, he
    // has just stepped out or the stop is his goal, and he goes on walking.
    if (target->nodeType == NodeType::Elevator)
        for (int i = actualPathIndex + 1; i <= last; ++i)
            if (const Node* later = PathNode(i); later && later->nodeType == NodeType::Elevator) isInElevator = true;

    if (isInElevator) {
        FreezMovement(true);
        Board();
        // With six nodes, so last is 5, and boarding at index 1, the index below becomes max(4,
        // min(2, 5)), which is 4. On a path of two nodes it goes from 0 to 1.
        if (ElevatorController* elevator = Elevator()) elevator->GoElevator(PathNode(last), Guarded(&PlayerShelterMovement::WhenElevatorEnd));
        // After the ride he walks from the cabin to the last-but-one node, then to the last; never
        // back to a node of the level he rode away from.
        actualPathIndex = std::max(last - 1, std::min(actualPathIndex + 1, last));
        return;
    }
    if (actualPathIndex < last) {
        ++actualPathIndex;
        return;
    }

    // actualNode is updated only at the end of a path, not at each node passed. Methods that
    // replan midway therefore copy the node he is walking to into it first.
    SetActualNode(target);
    // While he works he stays at the last node and comes through here every frame;
    // isRoomActionPlay keeps the animation from being started again each time.
    if (isExecuteRoomAction) {
        roomActionIdleTimer += deltaTime;
        if (!isRoomActionPlay && actualPlayerIdleAnim && actualPlayerIdleAnim->animation && animationController) {
            isRoomActionPlay = true;
            // Stops Update from turning him toward the node, so the direction set for this spot
            // holds.
            isIdleAnimPlay = true;
            animationController->SetFaceDir(actualPlayerIdleAnim->faceDir);
            animationController->PlayAnim(*actualPlayerIdleAnim->animation, false, Guarded(&PlayerShelterMovement::OnSpotAnimationEnd));
        }
        return;
    }
    isIdleAnimPlay = false;
    FreezMovementOnTime(1);
    if (animationController) animationController->PlayRandomIdleAnim();
    if (onTouchTarget) {
        // Called through a copy, because the callback may itself set a new onTouchTarget and would
        // otherwise destroy the function while it runs.
        const std::function<void()> touched = onTouchTarget;
        touched();
    }
    FindNewPath();
}

// Chooses the next spot in the same room when an animation ends. Clearing isRoomActionPlay at the
// end lets Arrive start the animation of that spot.
void PlayerShelterMovement::OnSpotAnimationEnd() {
    const auto it = actionShelters.find(actualExecuteRoomAction);
    const Shelter* room = it != actionShelters.end() ? it->second.get() : nullptr;
    if (room && !room->idleSettings.empty()) {
        roomActionIdleTimer = 0;
        actualPlayerIdleAnim = GetRandomIdleSetting(room);
        Node* spot = actualPlayerIdleAnim ? actualPlayerIdleAnim->node.get() : nullptr;
        FindNewPath(spot);
        // When the new path does not begin at the chosen spot he has to walk there, so facing and
        // animation go back to walking. Otherwise he stays as he is.
        if (spot != PathNode(actualPathIndex)) {
            isIdleAnimPlay = false;
            if (animationController) animationController->PlayWalkAnim();
        }
    }
    isRoomActionPlay = false;
}

// --- standing, walking and paths -----------------------------------------------------------------

void PlayerShelterMovement::SetDeactivPlayer(bool visible) {
    // True shows him and lets him walk, false hides and freezes him.
    if (movingObject) movingObject->gameObject()->SetActive(visible);
    // Once he is shown for whatever reason, CheckWhenShelterEndUpgrade need not bring him back.
    if (visible) hiddenForWantOfRoom_ = false;
    FreezMovement(!visible);
}

void PlayerShelterMovement::FreezMovement(bool value) {
    freezMovement = value;
    // A plain freeze or release cancels a timed stop, so an old timer cannot let him go in the
    // middle of a later freeze.
    freezMovementOnTime = false;
    if (!animationController) return;
    if (value) animationController->PlayIdleAnim();
    else animationController->PlayWalkAnim();
}

void PlayerShelterMovement::FreezMovementOnTime(float seconds) {
    if (animationController) animationController->PlayRandomIdleAnim();
    freezMovement = true;
    freezMovementOnTime = true;
    freezOnMovement = seconds;
}

// Plans a walk to a random node. With no node to start from or go to, the present path is kept.
void PlayerShelterMovement::FindNewPath() {
    Node* target = RandomWalkingNode();
    if (!actualNode || !target) return;
    Search(actualNode.get(), target);
}

void PlayerShelterMovement::FindNewPath(Node* target) {
    // Planning starts from the node he is walking to, so that he does not cut across between
    // nodes.
    if (Node* walkedTo = PathNode(actualPathIndex)) actualNode = walkedTo;
    refreshNodeTimer = 0;
    if (!actualNode) {
        if (Node* node = RandomWalkingNode()) {
            SetActualNode(node);
            if (!isInElevator && movingObject) movingObject->setPosition(PositionOf(node));
            if (ElevatorController* elevator = Elevator()) elevator->SetElevatorOnLvL(node);
            SetDeactivPlayer(true);
        }
    }
    // A ride under way is sent on to the target's level, and the path is then planned from the
    // stop where he will get off.
    if (isInElevator) {
        Node* stop = ElevatorNodeOf(RoomOf(target));
        if (ElevatorController* elevator = Elevator(); elevator && stop)
            elevator->GoElevator(stop, Guarded(&PlayerShelterMovement::WhenElevatorEndMoveNewPath));
        if (stop) actualNode = stop;
    }
    if (!actualNode || !target) return;
    Search(actualNode.get(), target);
}

void PlayerShelterMovement::SetNewTargetAndGo(Node* target, std::function<void()> callback) {
    if (Node* walkedTo = PathNode(actualPathIndex)) actualNode = walkedTo;
    onTouchTarget = std::move(callback);
    // The node he has just left has to be read now, since the search below replaces the path.
    Node* before = PathNode(actualPathIndex - 1);
    FindNewPath(target);
    // Spares him a detour when he is sent back. Between A and B, with the new goal behind A, the
    // path reads B, A and onward; starting at index 1 he turns to A at once instead of reaching B
    // first.
    if (before && PathNode(1) == before) {
        actualPathIndex = 1;
        actualNode = before;
    }
}

// Does the same as SetNewTargetAndGo with a random goal, and leaves the arrival callback as it
// was.
void PlayerShelterMovement::SetGenerateNewTargetAndGo() {
    if (Node* walkedTo = PathNode(actualPathIndex)) actualNode = walkedTo;
    Node* before = PathNode(actualPathIndex - 1);
    FindNewPath();
    if (before && PathNode(1) == before) {
        actualPathIndex = 1;
        actualNode = before;
    }
}

void PlayerShelterMovement::TeleportToNode(Node* node) {
    if (ElevatorController* elevator = Elevator()) {
        // The cabin goes to his new level first, so that his next ride can start from there.
        elevator->CloseElevatorDoors();
        elevator->SetElevatorOnLvL(node);
    }
    SetActualNode(node);
    if (node && movingObject) movingObject->setPosition(PositionOf(node));
    FindNewPath();
}

void PlayerShelterMovement::TeleportToPos(engine::Vector3 position) {
    if (movingObject) movingObject->setPosition(position);
}

// --- the elevator ----------------------------------------------------------------------------------

void PlayerShelterMovement::SetPlayerInStartElevator() {
    // Asleep or without rooms he is hidden rather than brought in by the elevator.
    if (PlayerManager::instance().isSleep || SheltersManager::instance().sheltersCount <= 0) {
        SetDeactivPlayer(false);
        return;
    }
    FreezMovement(true);
    ElevatorController* elevator = Elevator();
    Node* stop = ElevatorNodeOf(RoomOf(actualNode.get()));
    if (!elevator || !stop) return;
    // The cabin must be in place before Board, which puts him on its floor.
    elevator->PutElevatorOnStartPosition();
    Board();
    // Riding: a room that starts work during the ride sends the cabin on, rather than walking him
    // out of it.
    isInElevator = true;
    elevator->GoElevator(stop, Guarded(&PlayerShelterMovement::WhenEscapeElevatorFromDestroy));
    // He will get off at this stop, so paths planned during the ride have to begin there.
    actualNode = stop;
    elevator->SetActivElevator(true);
}

void PlayerShelterMovement::WhenElevatorEnd() {
    engine::Debug::Log("Elevator End");
    WhenElevatorEndMoveNewPath();
}

void PlayerShelterMovement::WhenElevatorEndMoveNewPath() {
    // Ends a ride whose path is already planned: he walks on from actualPathIndex, and nothing is
    // searched here.
    isInElevator = false;
    FreezMovement(false);
    if (ElevatorController* elevator = Elevator()) elevator->LeaveElevator(movingObject.get());
}

// Ends a ride begun without a path, such as the arrival in the shelter or the flight from a room.
// What he does next is therefore decided on arrival: a random walk or the waiting room action.
void PlayerShelterMovement::WhenEscapeElevatorFromDestroy() {
    isInElevator = false;
    FreezMovement(false);
    if (ElevatorController* elevator = Elevator()) elevator->LeaveElevator(movingObject.get());
    if (!isExecuteRoomAction) {
        FindNewPath();
        return;
    }
    // Emptied so that ExecuteRoomAction does not return early for a room it has already begun.
    actualExecuteRoomAction.clear();
    // FindNewPath(target) starts from the node at the path index. If the stop is on the present
    // path the index is moved to it, so that the plan begins where he got off.
    if (actualPathIndex > 0)
        for (int i = PathCount() - 1; i >= 0; --i)
            if (PathNode(i) && PathNode(i) == actualNode.get()) {
                actualPathIndex = i;
                break;
            }
    ExecuteRoomAction();
}

// Takes him out of the cabin but leaves a freeze as it is, unlike the callbacks at the end of a
// ride.
void PlayerShelterMovement::LeaveElevator() {
    if (ElevatorController* elevator = Elevator()) elevator->LeaveElevator(movingObject.get());
    isInElevator = false;
}

// --- working rooms ---------------------------------------------------------------------------------

void PlayerShelterMovement::AddRoomToAction(Shelter* shelter) {
    if (!shelter || !shelter->activActionAnim) return;
    if (actionShelters.find(shelter->uniqId) == actionShelters.end()) actionShelters[shelter->uniqId] = shelter;
    // The id is added on every call, even when the room is known, and a removal takes out one
    // entry. A room added twice is therefore dropped after two removals.
    avaliableRoomActionsUniqId.push_back(shelter->uniqId);
    ExecuteRoomAction();
}

void PlayerShelterMovement::RemoveRoomFromAction(Shelter* shelter) {
    if (!shelter || !shelter->activActionAnim) return;
    auto& ids = avaliableRoomActionsUniqId;
    if (const auto it = std::find(ids.begin(), ids.end(), shelter->uniqId); it != ids.end()) ids.erase(it);
    engine::Debug::Log("QQ Remove from action " + shelter->gameObject()->name());
    // With no room left the running action is forgotten, so the same room starts afresh when it is
    // added again.
    if (ids.empty()) actualExecuteRoomAction.clear();
    ExecuteRoomAction();
}

// Sends him to the room added last. A call for the action already running changes nothing, so
// callers that want it started again clear actualExecuteRoomAction first.
void PlayerShelterMovement::ExecuteRoomAction() {
    if (avaliableRoomActionsUniqId.empty()) {
        if (!isInElevator) FreezMovement(false);
        isExecuteRoomAction = false;
        return;
    }
    isExecuteRoomAction = true;
    const std::string id = avaliableRoomActionsUniqId.back();
    const auto it = actionShelters.find(id);
    Shelter* room = it != actionShelters.end() ? it->second.get() : nullptr;
    if (id == actualExecuteRoomAction) return;
    actualExecuteRoomAction = id;
    // A room that is gone or has isUpgrade unset gets a random walk instead. Its id stays
    // recorded, so it is not tried again until CheckWhenShelterEndUpgrade or another caller clears
    // it.
    if (!room || !room->isUpgrade) {
        isExecuteRoomAction = false;
        FindNewPath();
        return;
    }
    isIdleAnimPlay = false;
    if (!room->idleSettings.empty()) {
        roomActionIdleTimer = 0;
        actualPlayerIdleAnim = GetRandomIdleSetting(room);
        // The setting is present here, since the list was just found not empty. During a ride this
        // call also redirects the cabin.
        FindNewPath(actualPlayerIdleAnim->node.get());
        // Lets Arrive start the animation of the new spot.
        isRoomActionPlay = false;
    }
    if (!isInElevator) {
        FreezMovement(false);
        return;
    }
    // He is still riding: he stays frozen in the cabin, which goes to the room's stop, and
    // WhenElevatorEnd releases him onto the path planned above.
    FreezMovement(true);
    Board();
    if (ElevatorController* elevator = Elevator(); elevator && ElevatorNodeOf(room))
        elevator->GoElevator(ElevatorNodeOf(room), Guarded(&PlayerShelterMovement::WhenElevatorEnd));
}

std::optional<NodeIdleSetting> PlayerShelterMovement::GetRandomIdleSetting(const Shelter* shelter) const {
    if (!shelter || shelter->idleSettings.empty()) return std::nullopt;
    const int count = static_cast<int>(shelter->idleSettings.size());
    // The index fits only because Range on integers leaves out its upper bound.
    return shelter->idleSettings[static_cast<size_t>(engine::Random::Range(0, count))];
}

// --- rooms that upgrade or go ----------------------------------------------------------------------

void PlayerShelterMovement::CheckWhenShelterUpgrade(Shelter* shelter) { LeaveRoom(shelter, false); }

void PlayerShelterMovement::CheckWhenShelterDestroy(Shelter* shelter) {
    // The room leaves the action list first, so that he is not sent back to it when the ride away
    // ends. For an upgrade the room stays on the list.
    RemoveRoomFromAction(shelter);
    LeaveRoom(shelter, true);
}

// Gets him out of a room that closes, in one of three ways. With no other room to take him he is
// hidden; if the node he is walking to lies in this room he rides to a refuge; if only another
// part of his path touches it, a new path to the refuge is planned. Otherwise nothing changes.
void PlayerShelterMovement::LeaveRoom(Shelter* room, bool destroyed) {
    Shelter* refuge = SheltersManager::instance().GetRandomShelter();
    ElevatorController* elevator = Elevator();
    if (!refuge) {
        SetDeactivPlayer(false);
        hiddenForWantOfRoom_ = true;
        if (destroyed && elevator) elevator->SetActivElevator(false);
        return;
    }
    Node* stop = ElevatorNodeOf(refuge);
    if (InGraphOf(PathNode(actualPathIndex), room)) {
        if (!stop || !elevator) return;
        // The cabin comes to the level he leaves, so that he rides from where he stands.
        if (!isInElevator) elevator->SetElevatorOnLvL(ElevatorNodeOf(room));
        FreezMovement(true);
        isInElevator = true;
        Board();
        elevator->GoElevator(stop, Guarded(&PlayerShelterMovement::WhenEscapeElevatorFromDestroy));
        // The old path leads through the room he leaves, so the stop is recorded as his node for
        // the planning after the ride.
        actualNode = stop;
        return;
    }
    for (int i = 0; i < PathCount(); ++i) {
        if (!InGraphOf(PathNode(i), room)) continue;
        actualPathIndex = 0;
        const auto& nodes = refuge->nodeSystem ? refuge->nodeSystem->allSystemNodes : std::vector<engine::Ref<Node>>{};
        if (!nodes.empty()) FindNewPath(nodes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(nodes.size())))].get());
        return;
    }
}

void PlayerShelterMovement::CheckWhenShelterEndUpgrade(Shelter*) {
    if (!SheltersManager::instance().GetRandomShelter()) {
        SetDeactivPlayer(false);
        hiddenForWantOfRoom_ = true;
        return;
    }
    // Hidden while no room could take him: a room that can is open again, so he comes back in.
    if (hiddenForWantOfRoom_ && !PlayerManager::instance().isSleep) {
        // Shown first, because that call also unfreezes him; the ride then freezes him until he
        // gets off.
        SetDeactivPlayer(true);
        SetPlayerInStartElevator();
    }
    // Emptied so that the newest room is tried again even if its id was recorded earlier, when its
    // upgrade kept him away.
    actualExecuteRoomAction.clear();
    ExecuteRoomAction();
}

// --- sleep, death and armour -----------------------------------------------------------------------

void PlayerShelterMovement::StartIdleWalking() {
    // A second call replaces the first, so two routines never start the room action one after the
    // other.
    if (idleWalking_.IsRunning()) StopCoroutine(idleWalking_);
    idleWalking_ = StartCoroutine(IdleWalkingAfterSleep());
}

engine::Routine PlayerShelterMovement::IdleWalkingAfterSleep() {
    if (AnimationController* animation = animationController.get()) {
        const engine::RoutineHandle pose = animation->StartCoroutine(animation->SetToDefaultPose());
        // The default pose is finished before ExecuteRoomAction starts a walk or idle animation,
        // so the two do not overlap.
        co_await pose;
    }
    actualExecuteRoomAction.clear();
    ExecuteRoomAction();
}

void PlayerShelterMovement::OnPlayerDie() {
    // The freeze comes first because it plays the idle animation, which the death animation then
    // replaces. For a death on a location the figure in the shelter only stands still.
    FreezMovement(true);
    const bool onLocation = ExpeditionsManager::HasInstance() && ExpeditionsManager::instance().actualLocationController != nullptr;
    if (!onLocation && animationController) animationController->PlayDeathAnim();
}

// He comes in by the elevator as at the start of a game, and the end of that ride lifts the freeze
// set at his death.
void PlayerShelterMovement::OnPlayerRespawn() { SetPlayerInStartElevator(); }

void PlayerShelterMovement::OnPlayerRevive() { SetPlayerInStartElevator(); }

void PlayerShelterMovement::OnChangeArmor(const PlayerSkinSettings* oldSkin, const PlayerSkinSettings* newSkin) {
    // Only the skeleton of the walking figure is dressed here; without an animation controller the
    // change is passed over.
    if (AnimationController* animation = animationController.get())
        PlayerManager::ChangeArmor(animation->skeletonAnimation.get(), oldSkin, newSkin);
}
