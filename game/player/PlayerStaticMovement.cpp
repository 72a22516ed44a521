/*
 * Walks a figure along a queue of nodes that the pathfinding component fills, one leg at a time.
 * Each unfrozen frame Update either steps toward nextNode or fetches a new destination, then lets
 * Alternate decide between walking and pausing for the next frame. Arriving makes nextNode the
 * actualNode and takes the following one from the queue; two elevator nodes in a row turn into a
 * ride, during which the walker is frozen until the elevator calls back. The freeze flags gate all
 * of this, and lastMoveState tells the unfreezing code whether to restart the walk animation.
 */
#include "game/player/PlayerStaticMovement.h"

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

// Searches one frame makes for a walk before it gives up until the next frame.
constexpr int kSearchesPerFrame = 4;

// A missing node counts as no elevator, so the loops that test this also end when their node is
// gone.
bool IsElevator(const Node* node) { return node && node->nodeType == NodeType::Elevator; }

}  // namespace

ElevatorController* PlayerStaticMovement::Elevator() {
    return SheltersManager::HasInstance() ? SheltersManager::instance().elevatorController.get() : nullptr;
}

// --- life ----------------------------------------------------------------------------------------

void PlayerStaticMovement::Awake() { pathfinding = GetComponent<Pathfinding>(); }

void PlayerStaticMovement::Start() {
    PlayerManager& player = PlayerManager::instance();
    player.ListenPlayerDeath(this);
    player.RegisterListener(this);
    // The listener hears only of later armour changes, so the armour worn now is put on here.
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) PlayerManager::ApllayActualArmor(skeleton->Skeleton());
    animationController = GetComponent<AnimationController>();
    if (ElevatorController* elevator = Elevator()) elevator->doorsTarget = movingObject.get();
}

void PlayerStaticMovement::OnDestroy() {
    // Both lists: an armour change after this component is gone must not reach it.
    if (PlayerManager::HasInstance()) {
        PlayerManager::instance().UnlistenPlayerDeath(this);
        PlayerManager::instance().UnregisterListener(this);
    }
    onPathEnd = nullptr;
}

// --- the queue -----------------------------------------------------------------------------------

bool PlayerStaticMovement::QueueEmpty() const { return !pathfinding || pathfinding->queuedPathNodes.empty(); }

Node* PlayerStaticMovement::TakeQueued() {
    if (QueueEmpty()) return nullptr;
    Node* node = pathfinding->queuedPathNodes.front().get();
    pathfinding->queuedPathNodes.pop();
    return node;
}

void PlayerStaticMovement::Search(Node* from, Node* to) {
    if (!pathfinding) return;
    pathfinding->startNode = from;
    pathfinding->targetNode = to;
    pathfinding->FindPath();
}

void PlayerStaticMovement::SetActualNode(Node* node) {
    actualNode = node;
    OnActualNodeChange(node);
}

// Follows node, graph, room and room data to the footstep sounds. If a link is missing, the sounds
// of the previous room stay in use.
void PlayerStaticMovement::OnActualNodeChange(Node* node) {
    NodeSystem* graph = node ? node->GetNodeSystem() : nullptr;
    const Shelter* room = graph ? graph->myShelter.get() : nullptr;
    const ShelterData* data = room ? room->GetShelterData() : nullptr;
    if (data && data->footStepsAudioData && animationController) animationController->footStepsAudioData = data->footStepsAudioData;
}

// --- operations ----------------------------------------------------------------------------------

void PlayerStaticMovement::FreezPermanently(bool randomIdle) {
    if (animationController) randomIdle ? animationController->PlayRandomIdleAnim() : animationController->PlayIdleAnim();
    isFreez = true;
    freezPermanently = true;
    freezTimer = 0;
}

// Restarts the wait on every call and turns a permanent freeze into a timed one.
void PlayerStaticMovement::FreezOn(float delay) {
    if (animationController) animationController->PlayRandomIdleAnim();
    isFreez = true;
    freezPermanently = false;
    freezDelay = delay;
    freezTimer = 0;
}

void PlayerStaticMovement::ForceUnFreez() {
    isFreez = false;
    freezPermanently = false;
    if (lastMoveState && animationController) animationController->PlayWalkAnim();
}

void PlayerStaticMovement::LookAtMoveDir() {
    const Node* next = nextNode.get();
    if (!next || !animationController || !movingObject) return;
    // A node at x 3 seen from x 2 gives 1. An equal x, as on a vertical leg, gives -1.
    animationController->SetFaceDir(next->transform()->position().x > movingObject->position().x ? 1 : -1);
}

void PlayerStaticMovement::PutPlayerOnRandomNode() {
    // Comes before the node check, so a freeze is lifted even when no node is found.
    ForceUnFreez();
    Node* node = SheltersManager::instance().sheltersWalkingPathsController.GetRandomNode();
    SetActualNode(node);
    if (!node) return;
    if (movingObject) movingObject->setPosition(node->transform()->position());
    if (ElevatorController* elevator = Elevator()) elevator->SetElevatorOnLvL(node);
}

void PlayerStaticMovement::SetDestination() {
    // A search can leave the queue empty, so another random target is tried, up to the limit.
    // Nodes already queued skip the search, and the next of them is simply taken. If every search
    // fails, nextNode becomes null and a later Update tries again.
    for (int attempt = 0; QueueEmpty() && attempt < kSearchesPerFrame; ++attempt) {
        if (!actualNode) PutPlayerOnRandomNode();
        Node* target = SheltersManager::instance().sheltersWalkingPathsController.GetRandomNode();
        // No usable room: nothing to walk to until one is built.
        if (!actualNode || !target) return;
        Search(actualNode.get(), target);
    }
    nextNode = TakeQueued();
    LookAtMoveDir();
}

void PlayerStaticMovement::GoToPointAndFreez(Node* node, std::function<void()> callback) {
    isIdleMove = false;
    onPathEnd = std::move(callback);
    // A GoToPoint or UnfreezeAfterSleep still waiting would otherwise resume later and start its
    // own search or lift a freeze.
    StopAllCoroutines();
    StartCoroutine(GoToPoint(engine::Ref<Node>(node)));
}

void PlayerStaticMovement::GoToPointAndFreezSkipWalk(Node* node, std::function<void()> callback) {
    isIdleMove = false;
    onPathEnd = std::move(callback);
    StopAllCoroutines();
    // The node, the freeze and the position are all set before the callback runs, and it runs
    // before this method returns.
    SetActualNode(node);
    FreezPermanently(true);
    freezWhenLastMove = false;
    if (node && movingObject) movingObject->setPosition(node->transform()->position());
    if (onPathEnd) {
        const std::function<void()> reached = onPathEnd;
        reached();
    }
}

// Takes the target as a Ref, since the routine spans several frames. Only the search is started
// here: the walking is done by Update and Step, which freeze the figure at the end of the queue
// because freezWhenLastMove is set.
engine::Routine PlayerStaticMovement::GoToPoint(engine::Ref<Node> target) {
    if (AnimationController* animation = animationController.get()) {
        const engine::RoutineHandle pose = animation->StartCoroutine(animation->SetToDefaultPose());
        co_await pose;
    }
    if (actualNode && target) {
        co_await engine::NextFrame();
        while (IsElevator(actualNode.get())) co_await engine::NextFrame();
    } else {
        SetDestination();
        ForceUnFreez();
        if (!actualNode && !target) co_return;
    }
    ForceUnFreez();
    freezWhenLastMove = true;
    Search(actualNode.get(), target.get());
}

void PlayerStaticMovement::StartIdleWalking() { StartCoroutine(UnfreezeAfterSleep()); }

engine::Routine PlayerStaticMovement::UnfreezeAfterSleep() {
    if (AnimationController* animation = animationController.get()) {
        const engine::RoutineHandle pose = animation->StartCoroutine(animation->SetToDefaultPose());
        co_await pose;
    }
    ForceUnFreez();
}

// Ends the freeze set in Step before the ride. The walker then goes on to the nextNode chosen
// there.
void PlayerStaticMovement::WhenElevatorEnd() {
    ForceUnFreez();
    if (ElevatorController* elevator = Elevator()) elevator->LeaveElevator(movingObject.get());
}

void PlayerStaticMovement::GoPlayer() {
    isActivGO = true;
    if (lastMoveState && animationController) animationController->PlayWalkAnim();
}

void PlayerStaticMovement::StopPlayer() {
    isActivGO = false;
    if (animationController) animationController->PlayRandomIdleAnim();
}

engine::Vector3 PlayerStaticMovement::GetPosition() const { return movingObject ? movingObject->position() : engine::Vector3::zero(); }

void PlayerStaticMovement::ActivGameObject(bool value) { gameObject()->SetActive(value); }

// --- every frame ---------------------------------------------------------------------------------

void PlayerStaticMovement::Update() {
    const float dt = engine::Time::deltaTime();
    if (isFreez) {
        freezTimer += dt;
        if (freezTimer >= freezDelay && !freezPermanently) {
            // The walk animation restarts only if he was walking before the freeze; otherwise the
            // idle goes on until Alternate switches to walking.
            isFreez = false;
            if (lastMoveState && animationController) animationController->PlayWalkAnim();
        } else if (!actualNode || !nextNode) {
            // The freeze may belong to a ride, so the figure leaves the elevator before it is
            // placed on another node.
            if (ElevatorController* elevator = Elevator()) elevator->LeaveElevator(movingObject.get());
            PutPlayerOnRandomNode();
            SetDestination();
        }
        return;
    }
    if (isMove && nextNode) {
        Step(dt);
    } else if (!actualNode || !nextNode) {
        // A walk to a fixed point has lost a node. With nothing queued it counts as finished and
        // freezes; with nodes left, the walker restarts from a random node. The flag is cleared
        // either way, so later walks do not end in this freeze.
        if (freezWhenLastMove) {
            if (QueueEmpty()) {
                FreezPermanently(true);
            } else {
                PutPlayerOnRandomNode();
                SetDestination();
            }
            freezWhenLastMove = false;
        } else {
            SetDestination();
        }
    }
    Alternate(dt);
    // Starts an animation only when the state changes, so it is not restarted every frame.
    if (isMove != lastMoveState && animationController) isMove ? animationController->PlayWalkAnim() : animationController->PlayRandomIdleAnim();
    lastMoveState = isMove;
}

// Covers at most speed times the frame time: at 0.9 and 0.02 s that is 0.018 units. The rest of
// the method runs only in the frame of arrival.
void PlayerStaticMovement::Step(float deltaTime) {
    engine::Transform* body = movingObject.get();
    Node* next = nextNode.get();
    if (!body || !next) return;
    const engine::Vector3 goal = next->transform()->position();
    body->setPosition(engine::Vector3::MoveTowards(body->position(), goal, speed * deltaTime));
    if (engine::Vector3::Distance(body->position(), goal) >= 0.001f) return;

    SetActualNode(next);
    // With freezWhenLastMove set, nextNode keeps pointing at the node just reached, so Update
    // finds both nodes and leaves the freeze alone.
    if (QueueEmpty()) {
        if (freezWhenLastMove) {
            FreezPermanently(true);
            freezWhenLastMove = false;
        } else {
            SetDestination();
            FreezOn(1);
        }
        pathEnd = true;
    } else {
        nextNode = TakeQueued();
    }
    if (IsElevator(actualNode.get()) && IsElevator(nextNode.get())) {
        while (!QueueEmpty() && IsElevator(nextNode.get())) nextNode = TakeQueued();
        // Must come before the ride is ordered, because WhenElevatorEnd lifts this freeze.
        FreezPermanently(false);
        if (ElevatorController* elevator = Elevator()) {
            elevator->EnterToElevator(body);
            // The ride can outlast this component, so the callback holds a Ref and checks it
            // instead of capturing the bare pointer.
            engine::Ref<PlayerStaticMovement> self(this);
            elevator->GoElevator(nextNode.get(), [self] {
                if (PlayerStaticMovement* walker = self.get()) walker->WhenElevatorEnd();
            });
        }
    }
    LookAtMoveDir();
    if (pathEnd) {
        pathEnd = false;
        if (onPathEnd) {
            // Called through a copy, because the callback may itself replace or reset onPathEnd
            // while it runs.
            const std::function<void()> ended = onPathEnd;
            ended();
        }
    }
}

void PlayerStaticMovement::Alternate(float deltaTime) {
    // No pauses on the way to an elevator node, without a next node, or on a walk to a fixed
    // point.
    if (!nextNode || IsElevator(nextNode.get()) || !isIdleMove) {
        isMove = true;
        return;
    }
    if (isMove) {
        moveTime += deltaTime;
        // With a stay of 0.5 s and frames of 0.2 s, the switch comes in the third frame, at 0.6 s.
        // stayOnWalkTime starts at 0, so the very first walk gives way to a pause almost at once.
        if (moveTime > stayOnWalkTime) {
            moveTime = 0;
            isMove = false;
            stayOnIdleTime = engine::Random::Range(minIdleTime, maxIdleTime);
        }
    } else {
        idleTime += deltaTime;
        if (idleTime > stayOnIdleTime) {
            isMove = true;
            idleTime = 0;
            stayOnWalkTime = engine::Random::Range(minMoveTime, maxMoveTime);
        }
    }
}

// --- the survivor's listeners ----------------------------------------------------------------------

void PlayerStaticMovement::OnPlayerDie() {
    // Starts an idle animation, so it has to come before the death animation, which replaces it.
    FreezPermanently(false);
    const bool onLocation = ExpeditionsManager::HasInstance() && ExpeditionsManager::instance().actualLocationController != nullptr;
    if (!onLocation && animationController) animationController->PlayDeathAnim();
}

void PlayerStaticMovement::OnPlayerRespawn() {
    if (animationController) animationController->PlayIdleAnim();
    // Comes after the idle animation, so that a survivor who was walking goes back to the walk
    // animation.
    ForceUnFreez();
}

void PlayerStaticMovement::OnPlayerRevive() { OnPlayerRespawn(); }

void PlayerStaticMovement::OnChangeArmor(const PlayerSkinSettings* oldSkin, const PlayerSkinSettings* newSkin) {
    PlayerManager::ChangeArmor(skeletonAnimation.get(), oldSkin, newSkin);
}
