#pragma once
// The survivor living in the shelter on his own. He walks the rooms' walking graph to random
// targets, pauses now and then with an idle, rides the elevator between levels, goes to the idle
// spots of working rooms and plays each spot's animation there, leaves rooms that start an upgrade
// or are destroyed, and is brought in by elevator when he is shown, respawns or revives. The
// player does not steer him.
//
// `movingObject` is the figure (a child of this component's object, so that hiding the figure
// never stops the walking); it is parented to the cabin while it rides. Paths hold weak
// references: a walk whose next node went with a destroyed room plans a new walk, and a survivor
// whose node went with it is brought back in by elevator.
//
// Every callback this component hands out (rides, spot animations, the wake-up wait) is tied to
// its life, and it leaves the survivor's listener lists when it is destroyed.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"
#include "game/player/IArmorChangeLisener.h"
#include "game/player/IPlayerDeathListener.h"
#include "game/player/NodeIdleSetting.h"

class AnimationController;
class ElevatorController;
class Node;
class Pathfinding;
class Shelter;

class PlayerShelterMovement : public engine::Component, public IPlayerDeathListener, public IArmorChangeLisener {
public:
    engine::Ref<engine::Transform> movingObject;
    engine::Ref<AnimationController> animationController;
    engine::Ref<Pathfinding> _pathfinding;
    engine::Ref<Node> actualNode;
    float refreshNodeTimer = 0;
    int actualPathIndex = 0;
    std::function<void()> onTouchTarget;
    bool freezMovement = false;
    float freezMovementTimer = 0;
    float freezOnMovement = 0;
    bool freezMovementOnTime = false;
    float speed = 0.9f;
    float minIdleTime = 0.5f;
    float maxIdleTime = 0.5f;
    float minMoveTime = 0.5f;
    float maxMoveTime = 0.5f;
    float moveTimer = 0;
    float stayOnMoveTime = 0;
    bool isInElevator = false;
    std::map<std::string, engine::Ref<Shelter>> actionShelters;
    std::vector<std::string> avaliableRoomActionsUniqId;  // the last one is served
    bool isExecuteRoomAction = false;
    bool isRoomActionPlay = false;
    std::string actualExecuteRoomAction;
    float roomActionIdleTimer = 0;
    bool start = false;
    std::optional<NodeIdleSetting> actualPlayerIdleAnim;
    bool isIdleAnimPlay = false;
    bool debug = false;
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> endPos;
    engine::Ref<engine::GameObject> actualPos;

    Node* ActualNode() const { return actualNode.get(); }
    void SetActualNode(Node* node);

    void SetDeactivPlayer(bool visible);
    void FreezMovement(bool value);
    void FreezMovementOnTime(float seconds);
    void FindNewPath();
    void FindNewPath(Node* target);
    void SetPlayerInStartElevator();
    void AddRoomToAction(Shelter* shelter);
    void RemoveRoomFromAction(Shelter* shelter);
    void ExecuteRoomAction();
    std::optional<NodeIdleSetting> GetRandomIdleSetting(const Shelter* shelter) const;
    void CheckWhenShelterUpgrade(Shelter* shelter);
    void CheckWhenShelterDestroy(Shelter* shelter);
    void CheckWhenShelterEndUpgrade(Shelter* shelter);
    void WhenElevatorEnd();
    void WhenElevatorEndMoveNewPath();
    void WhenEscapeElevatorFromDestroy();
    void LeaveElevator();
    void TeleportToNode(Node* node);
    void TeleportToPos(engine::Vector3 position);
    void StartIdleWalking();
    void SetNewTargetAndGo(Node* target, std::function<void()> callback);
    void SetGenerateNewTargetAndGo();
    void ResetCallBacks() { onTouchTarget = nullptr; }
    void OnActualNodeChange(Node* node);

    // --- the survivor's listeners ---------------------------------------------------------------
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
    static Node* RandomWalkingNode();
    // The node of the current path at `index`; none outside the path or when it is gone.
    Node* PathNode(int index) const;
    int PathCount() const;
    void Search(Node* from, Node* to);
    void StepDebugMarkers();
    // Steps 5 to 7 of a walking frame: toward the node being walked to, pauses and arrival.
    void Walk(Node* target, float deltaTime);
    void Arrive(Node* target, float deltaTime);
    // The end of a room spot's animation: on to another spot of the served room.
    void OnSpotAnimationEnd();
    // Leaves `room` by elevator for the deepest usable room (a refuge), or hides the survivor
    // when there is none.
    void LeaveRoom(Shelter* room, bool destroyed);
    // Boards the cabin: the figure stands on the cabin's floor and rides along.
    void Board();
    // A callback for the elevator or the animation that is dropped once this component is gone.
    std::function<void()> Guarded(void (PlayerShelterMovement::*handler)());
    engine::Routine IdleWalkingAfterSleep();

    engine::RoutineHandle idleWalking_;
    // Hidden because no room could take him: shown again once a room can.
    bool hiddenForWantOfRoom_ = false;
};
