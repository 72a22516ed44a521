#pragma once
// The older, simpler walking of the shelter survivor, kept beside PlayerShelterMovement. Nothing
// in the game creates or calls it; a scene that holds it (on the survivor's figure) has it walk a
// queue of nodes to random targets, alternate walking and idling by random times, ride the
// elevator between floors, and go to a node and freeze there.
//
// A shelter without a usable room gives it no node: it then stands and tries again on a later
// frame instead of searching without end. Its elevator callbacks are tied to its life, and it
// leaves the survivor's listener lists when it is destroyed.
#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"
#include "game/player/IArmorChangeLisener.h"
#include "game/player/IPlayerDeathListener.h"

class AnimationController;
class ElevatorController;
class Node;
class Pathfinding;

class PlayerStaticMovement : public engine::Component, public IPlayerDeathListener, public IArmorChangeLisener {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<AnimationController> animationController;
    engine::Ref<Node> actualNode;
    engine::Ref<engine::Transform> movingObject;
    engine::Ref<Node> startPosition;  // not read
    engine::Ref<Node> endPosition;    // not read
    engine::Ref<Node> nextNode;
    engine::Ref<Node> previousNode;   // not read
    engine::Ref<Pathfinding> pathfinding;
    bool isActivGO = false;  // written only
    bool isMove = true;
    bool lastMoveState = false;
    float idleTime = 0;
    float moveTime = 0;
    float stayOnIdleTime = 0;
    float stayOnWalkTime = 0;
    bool isFreez = false;
    bool freezPermanently = false;
    float freezDelay = 0;
    float freezTimer = 0;
    bool freezWhenLastMove = false;
    bool isIdleMove = true;
    bool forceChangePath = false;   // not read
    engine::Ref<Node> forceToNode;  // not read
    std::function<void()> onPathEnd;
    float speed = 0.9f;
    float minIdleTime = 0.5f;
    float maxIdleTime = 0.5f;
    float minMoveTime = 0.5f;
    float maxMoveTime = 0.5f;
    bool pathEnd = false;

    Node* ActualNode() const { return actualNode.get(); }
    void SetActualNode(Node* node);

    void FreezPermanently(bool randomIdle);
    void FreezOn(float delay);
    void ForceUnFreez();
    void LookAtMoveDir();
    void PutPlayerOnRandomNode();
    void SetDestination();
    void GoToPointAndFreez(Node* node, std::function<void()> callback);
    void GoToPointAndFreezSkipWalk(Node* node, std::function<void()> callback);
    void StartIdleWalking();
    void WhenElevatorEnd();
    void GoPlayer();
    void StopPlayer();
    void ResetCallBacks() { onPathEnd = nullptr; }
    engine::Vector3 GetPosition() const;
    void ActivGameObject(bool value);
    void OnActualNodeChange(Node* node);

    void OnPlayerDie() override;
    void OnPlayerRespawn() override;
    void OnPlayerRevive() override;
    void AwakeRespawn() override {}
    void OnChangeArmor(const PlayerSkinSettings* oldSkin, const PlayerSkinSettings* newSkin) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static ElevatorController* Elevator();
    Node* TakeQueued();
    bool QueueEmpty() const;
    void Search(Node* from, Node* to);
    void Step(float deltaTime);
    void Alternate(float deltaTime);
    engine::Routine GoToPoint(engine::Ref<Node> target);
    engine::Routine UnfreezeAfterSleep();
};
