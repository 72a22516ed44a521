// The survivor living in the shelter, in the real game: brought in by elevator, walking the
// rooms' graph, serving a working room at its spot, leaving a room that starts an upgrade or is
// destroyed (with a walk whose path went with the room), the elevator's door and ride sequence,
// and the release of every listener and callback once a walker is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/GameObject.h"
#include "game/player/AnimationController.h"
#include "game/player/Node.h"
#include "game/player/Pathfinding.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerShelterMovement.h"
#include "game/player/PlayerStaticMovement.h"
#include "game/shelter/ElevatorController.h"
#include "tests/game/shelter/ShelterFixture.h"

namespace {

using testing_support::ShelterTest;

class ShelterWalkingTest : public ShelterTest {
protected:
    // Three levels: a workshop (works with the survivor), a storage room, a garden (works too).
    void StartShelter() {
        StartWithRooms({Row("workshop", "w1"), Row("storage_room", "s1"), Row("garden", "g1")});
        ASSERT_NE(Walker(), nullptr);
        // In by elevator: shown, and out of the cabin once the entry ride is over.
        ASSERT_TRUE(game.StepUntil([] { return Figure()->gameObject()->activeInHierarchy() && !Walker()->isInElevator; }, 60 * 60));
    }
    static PlayerShelterMovement* Walker() { return PlayerManager::instance().playerShelterMovement.get(); }
    static ElevatorController* Elevator() { return Shelters().elevatorController.get(); }
    static engine::Transform* Figure() { return Walker()->movingObject.get(); }
    static Shelter* RoomOfNode(Node* node) {
        NodeSystem* graph = node ? node->GetNodeSystem() : nullptr;
        return graph ? graph->myShelter.get() : nullptr;
    }
    static std::string Playing() {
        engine::TrackEntry* entry = Walker()->animationController->skeletonAnimation->AnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : std::string();
    }
    static bool Riding() { return Figure()->parent() == Elevator()->elevatorRepresentation.get(); }
    // He stands at the room's spot playing its animation.
    bool ReachesSpotOf(Shelter* room, int maxFrames = 60 * 90) {
        return game.StepUntil([room] { return RoomOfNode(Walker()->ActualNode()) == room && Playing() == "rooms/work - standing"; },
                              maxFrames);
    }
};

TEST_F(ShelterWalkingTest, HeIsBroughtInByElevatorAndWalksTheLevelsOnHisOwn) {
    StartShelter();
    EXPECT_FALSE(Riding());
    EXPECT_NE(Walker()->ActualNode(), nullptr);
    // Over a minute he walks, pauses and rides: he is seen on more than one level.
    std::set<const Shelter*> levels;
    float travelled = 0;
    engine::Vector3 last = Figure()->position();
    for (int i = 0; i < 60 * 90; ++i) {
        game.Step();
        travelled += engine::Vector3::Distance(last, Figure()->position());
        last = Figure()->position();
        if (!Walker()->isInElevator) levels.insert(RoomOfNode(Walker()->ActualNode()));
    }
    EXPECT_GT(travelled, 10.0f);
    EXPECT_GE(levels.size(), 2u);
}

TEST_F(ShelterWalkingTest, ARoomThatStartsWorkDuringTheEntryRideSendsTheCabinOnWithHimInside) {
    StartWithRooms({Row("workshop", "w1"), Row("storage_room", "s1"), Row("garden", "g1")});
    ASSERT_TRUE(game.StepUntil([] { return Walker() && Walker()->isInElevator && Riding(); }, 60 * 5));
    RoomAt(3)->OnRoomStartNewWork();
    // He stays in the cabin until it stops at the garden, then walks to its spot.
    ASSERT_TRUE(game.StepUntil([] {
        EXPECT_TRUE(Riding() || !Walker()->isInElevator);
        return !Walker()->isInElevator;
    }, 60 * 40));
    EXPECT_NEAR(Figure()->position().y, RoomAt(3)->nodeSystem->FindElevatorNode()->transform()->position().y, 0.01f);
    EXPECT_TRUE(ReachesSpotOf(RoomAt(3)));
}

TEST_F(ShelterWalkingTest, AWorkingRoomDrawsHimToItsSpotUntilItStopsWorking) {
    StartShelter();
    Shelter* garden = RoomAt(3);
    garden->OnRoomStartNewWork();
    ASSERT_TRUE(ReachesSpotOf(garden));
    EXPECT_TRUE(Walker()->isExecuteRoomAction);
    // While the room works he stays: spot after spot, no pauses on the way.
    game.StepSeconds(8);
    EXPECT_EQ(RoomOfNode(Walker()->ActualNode()), garden);
    garden->OnRoomEndWork();
    EXPECT_FALSE(Walker()->isExecuteRoomAction);
    EXPECT_TRUE(game.Logged("QQ Remove from action Room3"));
    // A room that does not work with him (the storage room) never lists itself.
    RoomAt(2)->OnRoomStartNewWork();
    EXPECT_TRUE(Walker()->avaliableRoomActionsUniqId.empty());
}

TEST_F(ShelterWalkingTest, ARoomThatStartsAnUpgradeIsLeftByElevatorAndServedAgainAfterIt) {
    StartShelter();
    Shelter* garden = RoomAt(3);
    garden->OnRoomStartNewWork();
    ASSERT_TRUE(ReachesSpotOf(garden));
    garden->Upgrade(false);
    EXPECT_TRUE(Walker()->isInElevator);
    EXPECT_TRUE(Riding());
    // The refuge is the deepest usable room: the storage room.
    EXPECT_EQ(RoomOfNode(Walker()->ActualNode()), RoomAt(2));
    ASSERT_TRUE(game.StepUntil([] { return !Walker()->isInElevator; }, 60 * 30));
    EXPECT_FALSE(Riding());
    EXPECT_NEAR(Figure()->position().y, Walker()->ActualNode()->transform()->position().y, 0.01f);
    game.StepSeconds(5);
    EXPECT_NE(RoomOfNode(Walker()->ActualNode()), garden);
    garden->SkipUpgradeShelter();
    EXPECT_TRUE(ReachesSpotOf(garden));
}

TEST_F(ShelterWalkingTest, UpgradingTheOnlyRoomHidesHimAndItsEndBringsHimBack) {
    StartWithRooms({Row("workshop", "w1")});
    ASSERT_TRUE(game.StepUntil([] { return Walker() && Walker()->movingObject->gameObject()->activeSelf() && !Walker()->isInElevator; },
                               60 * 30));
    RoomAt(1)->Upgrade(false);
    EXPECT_FALSE(Figure()->gameObject()->activeSelf());
    RoomAt(1)->SkipUpgradeShelter();
    EXPECT_TRUE(Figure()->gameObject()->activeSelf());
    EXPECT_TRUE(game.StepUntil([] { return !Walker()->isInElevator && !Walker()->freezMovement; }, 60 * 30));
}

TEST_F(ShelterWalkingTest, AWalkThroughADestroyedRoomRecoversOnTheLevelsLeft) {
    StartShelter();
    Shelter* garden = RoomAt(3);
    garden->OnRoomStartNewWork();
    // On his way into the garden, or already in it: either way his path runs through it.
    ASSERT_TRUE(game.StepUntil([garden] {
        for (const auto& node : Walker()->_pathfinding->path)
            if (RoomOfNode(node.get()) == garden && !Walker()->isInElevator) return true;
        return false;
    }, 60 * 60));
    ASSERT_TRUE(garden->DestroyShelter());
    EXPECT_TRUE(Walker()->avaliableRoomActionsUniqId.empty());
    // Frames after the room's objects are gone: he walks on the two levels left, never on a node
    // of the garden.
    for (int i = 0; i < 60 * 40; ++i) {
        game.Step();
        Shelter* at = RoomOfNode(Walker()->ActualNode());
        if (at) {
            ASSERT_TRUE(at == RoomAt(1) || at == RoomAt(2));
        }
    }
    EXPECT_TRUE(Figure()->gameObject()->activeSelf());
    EXPECT_FALSE(Riding() && !Walker()->isInElevator);
    EXPECT_TRUE(game.StepUntil([] { return !Walker()->isInElevator && !Walker()->freezMovement; }, 60 * 30));
}

TEST_F(ShelterWalkingTest, DestroyingTheLastRoomHidesHimAndTheCabin) {
    StartWithRooms({Row("storage_room", "s1")});
    ASSERT_TRUE(game.StepUntil([] { return Walker() && Walker()->movingObject->gameObject()->activeSelf(); }, 60 * 30));
    ASSERT_TRUE(RoomAt(1)->DestroyShelter());
    game.StepSeconds(2);
    EXPECT_FALSE(Figure()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Elevator()->elevatorRepresentation->gameObject()->activeSelf());
    EXPECT_EQ(Walker()->ActualNode(), nullptr);
}

// --- the elevator ----------------------------------------------------------------------------------

class ElevatorTest : public ShelterWalkingTest {
protected:
    // The shelter without its walker, so that the test alone drives the cabin.
    void StartWithoutWalker() {
        StartWithRooms({Row("workshop", "w1"), Row("storage_room", "s1"), Row("garden", "g1")});
        engine::Object::Destroy(Walker()->gameObject());
        game.Step();
        rider = engine::GameObject::Create("Rider")->transform();
        Elevator()->doorsTarget = rider;
    }
    static Node* StopOf(int place) { return RoomAt(place)->nodeSystem->FindElevatorNode(); }
    static float CabinY() { return Elevator()->elevatorRepresentation->localPosition().y; }
    // The rider in the cabin, riding along.
    void Board() {
        Stand(0);
        Elevator()->EnterToElevator(rider);
    }
    // The rider this far from the cabin's centre.
    void Stand(float distance) {
        rider->setPosition(Elevator()->elevatorCenterPoint->position() + engine::Vector3{distance, 0, 0});
    }
    engine::Transform* rider = nullptr;
};

TEST_F(ElevatorTest, TheDoorsFollowTheRiderBetweenRidesAndStayShutDuringOne) {
    StartWithoutWalker();
    ElevatorController* elevator = Elevator();
    elevator->SetElevatorOnLvL(StopOf(1));
    EXPECT_EQ(elevator->leftDoor.get(), RoomAt(1)->GetElevatorLeftDoor());
    const engine::Vector3 closed = elevator->leftDoor->localPosition();
    Stand(0.9f);
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(elevator->doorTime, 0);
    EXPECT_NEAR(elevator->leftDoor->localPosition().x, closed.x - 0.5f, 1e-4f);
    Stand(1.1f);
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(elevator->doorTime, 1);
    EXPECT_NEAR(elevator->leftDoor->localPosition().x, closed.x, 1e-4f);
    // During a ride they stay shut whatever the distance.
    Stand(0);
    elevator->GoElevator(StopOf(3), [] {});
    game.StepSeconds(3);
    EXPECT_TRUE(elevator->isElevatorMove);
    EXPECT_FLOAT_EQ(elevator->doorTime, 1);
}

TEST_F(ElevatorTest, ARideClosesTheDoorsMovesAndOpensThemBeforeItsCallback) {
    StartWithoutWalker();
    ElevatorController* elevator = Elevator();
    elevator->SetElevatorOnLvL(StopOf(1));
    Board();
    game.StepSeconds(0.6);
    int calls = 0;
    elevator->GoElevator(StopOf(2), [&calls] { ++calls; });
    // Doors first: half a second to close, the cabin still.
    game.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(CabinY(), 0);
    game.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(elevator->doorTime, 1);
    // One level, eased out: more than half the way at half the time, the level height in seconds.
    const float height = elevator->elevatorMoveHeight;
    game.StepSeconds(height / 2);
    EXPECT_LT(CabinY(), -height / 2);
    EXPECT_GT(CabinY(), -height);
    game.StepSeconds(height / 2 + 0.1);
    EXPECT_FLOAT_EQ(CabinY(), -height);
    EXPECT_EQ(calls, 0);  // the doors open before he is told
    ASSERT_TRUE(game.StepUntil([&calls] { return calls == 1; }, 60));
    EXPECT_LE(elevator->doorTime, 0.1f);
    EXPECT_EQ(elevator->leftDoor.get(), RoomAt(2)->GetElevatorLeftDoor());
    game.StepSeconds(2);
    EXPECT_EQ(calls, 1);

    // Two levels move at one unit a second, not eased.
    elevator->SetElevatorOnLvL(StopOf(1));
    game.StepSeconds(0.6);
    elevator->GoElevator(StopOf(3), [] {});
    game.StepSeconds(0.5 + height);
    EXPECT_NEAR(CabinY(), -height, 0.15f);
}

TEST_F(ElevatorTest, ARideToItsOwnLevelEndsAfterTheDoorsAndAReplacedRideNeverCallsBack) {
    StartWithoutWalker();
    ElevatorController* elevator = Elevator();
    elevator->SetElevatorOnLvL(StopOf(2));
    Board();
    int own = 0;
    elevator->GoElevator(StopOf(2), [&own] { ++own; });
    ASSERT_TRUE(game.StepUntil([&own] { return own == 1; }, 90));
    EXPECT_FLOAT_EQ(CabinY(), -elevator->elevatorMoveHeight);

    int first = 0;
    int second = 0;
    elevator->GoElevator(StopOf(3), [&first] { ++first; });
    game.StepSeconds(2);
    elevator->GoElevator(StopOf(1), [&second] { ++second; });
    ASSERT_TRUE(game.StepUntil([&second] { return second == 1; }, 60 * 30));
    EXPECT_EQ(first, 0);
    EXPECT_FLOAT_EQ(CabinY(), 0);
    // Placing the cabin at a level cancels a ride without its callback.
    int cancelled = 0;
    elevator->GoElevator(StopOf(3), [&cancelled] { ++cancelled; });
    game.StepSeconds(1);
    elevator->SetElevatorOnLvL(StopOf(2));
    game.StepSeconds(20);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FLOAT_EQ(CabinY(), -elevator->elevatorMoveHeight);
}

TEST_F(ElevatorTest, ARiderWhoEntersTwiceStillLeavesToHisOwnParent) {
    StartWithoutWalker();
    engine::Transform* home = engine::GameObject::Create("Home")->transform();
    rider->SetParent(home);
    Elevator()->EnterToElevator(rider);
    Elevator()->EnterToElevator(rider);
    Elevator()->LeaveElevator(rider);
    EXPECT_EQ(rider->parent(), home);
    // Leaving without having entered keeps him where he is.
    Elevator()->LeaveElevator(rider);
    EXPECT_EQ(rider->parent(), home);
}

// --- listeners and callbacks after a walker is gone -------------------------------------------------

TEST_F(ShelterWalkingTest, AWalkerThatIsGoneIsNoLongerToldAnything) {
    StartShelter();
    PlayerShelterMovement* walker = Walker();
    PlayerManager& player = PlayerManager::instance();
    // Mid-ride, so that the elevator holds his callback.
    RoomAt(3)->OnRoomStartNewWork();
    ASSERT_TRUE(ReachesSpotOf(RoomAt(3)));
    RoomAt(3)->Upgrade(false);
    ASSERT_TRUE(walker->isInElevator);
    engine::Object::Destroy(walker->gameObject());
    game.Step();
    auto listed = [&player](const void* p) {
        for (const auto* l : player.playerDeathListeners)
            if (static_cast<const void*>(l) == p) return true;
        for (const auto* l : player.changeArmoListeners)
            if (static_cast<const void*>(l) == p) return true;
        return false;
    };
    EXPECT_FALSE(listed(static_cast<IPlayerDeathListener*>(walker)));
    EXPECT_FALSE(listed(static_cast<IArmorChangeLisener*>(walker)));
    EXPECT_EQ(player.playerShelterMovement.get(), nullptr);
    // The ride ends, the survivor dies and respawns, a room works and ends: nothing reaches it.
    game.StepSeconds(20);
    player.InitPlayerDeath(false);
    game.StepSeconds(3);
    player.InitPlayerRespawn(0.5f, true);
    RoomAt(1)->OnRoomStartNewWork();
    RoomAt(1)->OnRoomEndWork();
    player.WakeUp();
    game.StepSeconds(1);
}

TEST_F(ShelterWalkingTest, TheOlderStaticWalkerLeavesBothListsWhenDestroyed) {
    StartShelter();
    engine::GameObject* object = engine::GameObject::Create("StaticWalker");
    object->AddComponent<Pathfinding>();
    auto* walker = object->AddComponent<PlayerStaticMovement>();
    walker->movingObject = object->transform();
    game.StepSeconds(3);
    PlayerManager& player = PlayerManager::instance();
    auto count = [&player, walker] {
        return std::count(player.playerDeathListeners.begin(), player.playerDeathListeners.end(), walker) +
               std::count(player.changeArmoListeners.begin(), player.changeArmoListeners.end(), walker);
    };
    EXPECT_EQ(count(), 2);
    // It found a node of a room and walks toward the next.
    EXPECT_NE(walker->ActualNode(), nullptr);
    engine::Object::Destroy(object);
    game.Step();
    EXPECT_EQ(count(), 0);
}

TEST_F(ElevatorTest, TheOlderStaticWalkerGoesToAPointOnAnotherLevelAndFreezesThere) {
    StartWithoutWalker();
    engine::GameObject* object = engine::GameObject::Create("StaticWalker");
    object->AddComponent<Pathfinding>();
    auto* walker = object->AddComponent<PlayerStaticMovement>();
    walker->movingObject = object->transform();
    walker->speed = 1.35f;
    ASSERT_TRUE(game.StepUntil([walker] { return walker->nextNode && walker->ActualNode(); }, 120));
    Node* goal = RoomAt(3)->nodeSystem->GetAllSystemNodes()[4].get();
    int reached = 0;
    walker->GoToPointAndFreez(goal, [&reached] { ++reached; });
    ASSERT_TRUE(game.StepUntil([&reached] { return reached > 0; }, 60 * 120));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(walker->ActualNode(), goal);
    EXPECT_TRUE(walker->isFreez && walker->freezPermanently);
    // Frozen at the point for good: no walk-and-idle alternation takes him away.
    game.StepSeconds(10);
    EXPECT_FALSE(walker->isIdleMove);
    EXPECT_LT(engine::Vector3::Distance(object->transform()->position(), goal->transform()->position()), 0.001f);
    EXPECT_NE(object->transform()->parent(), Elevator()->elevatorRepresentation.get());
}

}  // namespace
