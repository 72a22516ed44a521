// The tower as a saved shelter rebuilds it: rooms in save order from the top, their links and
// depths, the room creator below the deepest room, the room limit of the power generators, the
// terrain obstacles at their depths (also after a reload), the end of the map and the walking
// graphs the survivor's walks draw from.
#include <algorithm>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/GameSettings.h"
#include "game/player/PlayerManager.h"
#include "game/shelter/ShelterCreator_UI.h"
#include "game/shelter/ShelterObject_UI.h"
#include "game/shelter/ShelterSelect_UI.h"
#include "game/shelter/SheltersShopController.h"
#include "game/shelter/SheltersTower_UI.h"
#include "game/shelter/TerrainObstacle.h"
#include "game/shelter/rooms/power/PowerGeneratorShelter.h"
#include "tests/game/shelter/ShelterFixture.h"

namespace {

using testing_support::GameHarness;

class ShelterTowerTest : public testing_support::ShelterTest {
protected:
    static float CreatorY() { return Tower().shelterCreatorTransform->position().y; }
    static const TerrainObstacle* ObstacleAt(int depth) {
        const auto it = Tower().towerTerrainObstacles.find(SheltersTowerController::GetKeyForPos(0, Tower().HeightOfDeep(depth)));
        return it == Tower().towerTerrainObstacles.end() ? nullptr : it->second.get();
    }
    static std::string PopupHeader() { return GameHarness::TextAt("Notifications/Notification3/Header").value_or(""); }
};

TEST_F(ShelterTowerTest, SavedRoomsStackFromTheTopInSaveOrder) {
    StartWithRooms({Row("storage_room", "A#1"), Row("workshop", "B#2"), Row("kitchen", "C#3")});
    SheltersManager& manager = Shelters();
    ASSERT_TRUE(manager.isReady);
    ASSERT_EQ(manager.shelters.size(), 3u);
    Shelter* a = RoomAt(1);
    Shelter* b = RoomAt(2);
    Shelter* c = RoomAt(3);
    EXPECT_EQ(a->uniqId, "A#1");
    EXPECT_EQ(c->uniqId, "C#3");
    EXPECT_EQ(a->downNeighber.get(), b);
    EXPECT_EQ(c->topNeighber.get(), b);
    EXPECT_EQ(a->topNeighber.get(), nullptr);
    EXPECT_EQ(manager.lastBuildShelter.get(), c);
    EXPECT_EQ(a->myDeep, 2);
    EXPECT_EQ(c->myDeep, 4);
    EXPECT_EQ(manager.GetTotalSheltersCountForTutorial(), 3);
    EXPECT_EQ(manager.sheltersCount, 3);
    EXPECT_EQ(manager.GetShelterCount("workshop"), 1);
    EXPECT_EQ(manager.GetShelterCount("gym"), 0);
    // The n-th room stands n - 1 steps below the first; the creator one step below the last.
    EXPECT_FLOAT_EQ(a->transform()->position().y, 3.5f);
    EXPECT_FLOAT_EQ(c->transform()->position().y, 3.5f - 14);
    EXPECT_FLOAT_EQ(CreatorY(), 3.5f - 21);
    // The overlay layer: the creator's overlay first, then one per room in build order.
    const auto& overlays = manager.sheltersTower_UI->uiCreatedElements;
    ASSERT_EQ(overlays.size(), 4u);
    EXPECT_EQ(overlays[0].rect->gameObject(), manager.sheltersTower_UI->currentShelterCreator_UI->gameObject());
    EXPECT_EQ(overlays[3].rect->GetComponent<ShelterObject_UI>()->myShelter.get(), c);
    // Queries by kind look at the first room of the kind; the deepest idle room is the "random" one.
    EXPECT_EQ(manager.GetShelter(ShelterType::Workshop), b);
    EXPECT_EQ(manager.GetRandomShelter(), c);
    EXPECT_EQ(manager.GetActualMaxLvlForShelter("kitchen"), 1);
    EXPECT_EQ(manager.GetActualMaxLvlForShelter("gym"), -1);
}

TEST_F(ShelterTowerTest, AnEmptyShelterHasOnlyTheCreatorAtTheFirstPosition) {
    StartWithRooms({});
    EXPECT_TRUE(Shelters().isReady);
    EXPECT_TRUE(Shelters().shelters.empty());
    EXPECT_EQ(Shelters().GetTotalSheltersCountForTutorial(), 0);
    EXPECT_FLOAT_EQ(CreatorY(), 3.5f);
    EXPECT_EQ(Tower().GetActualShelterDeep(), 1);
    EXPECT_EQ(Shelters().GetRandomShelter(), nullptr);
    EXPECT_EQ(Shelters().sheltersWalkingPathsController.GetRandomNode(), nullptr);
    // The camera starts at the top, with the surface in view, and rests there.
    game.StepSeconds(2);
    const float y = engine::Camera::main()->transform()->position().y;
    EXPECT_GE(y, engine::Camera::main()->GetComponent<GameCameraController>()->MaxY() - 0.01f);
    EXPECT_LE(y, 3.5f);
}

TEST_F(ShelterTowerTest, TheRoomLimitGrowsWithPowerGeneratorsAndTheCreatorFollowsIt) {
    StartWithRooms({Row("storage_room", "S#1"), Row("workshop", "W#1"), Row("kitchen", "K#1"), Row("bedroom", "B#1")});
    ASSERT_EQ(GameSettings::Instance()->totalRoomsCount, 4);
    EXPECT_FALSE(Tower().HaveSpaceToBuild());
    // The generators could still add space: the creator stays and tells why nothing can be built.
    EXPECT_EQ(Tower().GetMaxCapacityForPowerGenerator(), (1 + 1 + 2) * 4);
    EXPECT_FALSE(Tower().IsMaxCapacityByPowerGeneratorReach());
    EXPECT_TRUE(Tower().shelterCreatorTransform->gameObject()->activeSelf());
    LookAtCreator();
    ASSERT_TRUE(game.Tap("ShelterTowerUI/CreatorOverlay/BuildPanel/BuildButton"));
    EXPECT_FALSE(Shelters().sheltersShopController->IsOpen());
    EXPECT_EQ(PopupHeader(), "is overloaded!");
    // The storage screen's build button keeps the same limit.
    NotificationsManager::instance().notifications_UI->ForceCloseNotification();
    Shelters().OpenShopOnStorage(StorageType::Storage);
    EXPECT_FALSE(Shelters().sheltersShopController->IsOpen());
}

TEST_F(ShelterTowerTest, AGeneratorAddsItsSpaceAtEveryStartAndTheEndOfTheMapMovesWithIt) {
    StartWithRooms({Row("storage_room", "S#1"), Row("power_generator", "P#1", 1), Row("power_generator", "P#2", 3)});
    // 3 at level 1; 3 + 1 + 1 at level 3.
    EXPECT_EQ(Shelters().additionalRoomSpace, 3 + 5);
    EXPECT_TRUE(Tower().HaveSpaceToBuild());
    EXPECT_FLOAT_EQ(Tower().groundEndTile->position().y, 7 * 0.5f - 7.0f * (4 + 8));
    auto* generator = RoomAs<PowerGeneratorShelter>(3);
    EXPECT_EQ(generator->CalculateRoomSpaceBuffForLvL(0), 3);
    EXPECT_EQ(generator->CalculateRoomSpaceBuffForLvL(2), 5);
    EXPECT_EQ(generator->CalculateRoomSpaceBuffForLvL(9), 3 + 1 + 1 + 2);

    engine::Application::SetFocus(false);
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_EQ(Shelters().additionalRoomSpace, 8);  // added again once per built generator
    // Destroying the deepest generator takes its space at once.
    ASSERT_TRUE(RoomAt(3)->DestroyShelter());
    EXPECT_EQ(Shelters().additionalRoomSpace, 3);
    EXPECT_FLOAT_EQ(Tower().groundEndTile->position().y, 7 * 0.5f - 7.0f * (4 + 3));
}

TEST_F(ShelterTowerTest, ObstaclesLieAtTheirDepthAndStayThereAfterAClearingAndAReload) {
    // A generator raises the limit to 7: the rocks of depths 4 and 6 are within it.
    StartWithRooms({Row("power_generator", "P#1"), Row("storage_room", "S#1"), Row("workshop", "W#1")},
                   [](PlayerData& data) { data.maxShelterDeep = 4; });
    ASSERT_NE(ObstacleAt(4), nullptr);
    ASSERT_NE(ObstacleAt(6), nullptr);
    EXPECT_EQ(ObstacleAt(5), nullptr);
    EXPECT_TRUE(Tower().IsObstacleOnTheRoad());
    EXPECT_EQ(Tower().clearTerrainDeep, 6);
    // The creator offers the clearing at the rock's prices; building is refused meanwhile.
    LookAtCreator();
    EXPECT_TRUE(GameHarness::Find("ShelterTowerUI/CreatorOverlay/RemoveObstaclePanel")->activeSelf());
    EXPECT_EQ(GameHarness::TextAt("ShelterTowerUI/CreatorOverlay/RemoveObstaclePanel/Plate/PayMoney"), "150");
    EXPECT_EQ(GameHarness::TextAt("ShelterTowerUI/CreatorOverlay/RemoveObstaclePanel/Plate/PayGems"), "5");
    const int money = Data().money;
    ASSERT_TRUE(game.Tap("ShelterTowerUI/CreatorOverlay/RemoveObstaclePanel/Plate/PayMoney"));
    EXPECT_EQ(Data().money, money - 150);
    EXPECT_EQ(Data().maxShelterDeep, 5);
    EXPECT_FALSE(Tower().IsObstacleOnTheRoad());
    EXPECT_TRUE(GameHarness::Find("ShelterTowerUI/CreatorOverlay/BuildPanel")->activeSelf());
    EXPECT_FLOAT_EQ(CreatorY(), Tower().HeightOfDeep(4));  // the creator stays where it was
    // A second clearing in the same moment finds nothing and charges nothing.
    Shelters().sheltersTower_UI->currentShelterCreator_UI->DestroyObstacleNormal();
    EXPECT_EQ(Data().money, money - 150);

    engine::Application::SetFocus(false);  // saves
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    // Reloaded before a room was built in the cleared place: the rock of depth 6 lies at depth 6.
    EXPECT_EQ(ObstacleAt(4), nullptr);
    EXPECT_EQ(ObstacleAt(5), nullptr);
    EXPECT_NE(ObstacleAt(6), nullptr);
    EXPECT_FALSE(Tower().IsObstacleOnTheRoad());
}

// The obstacle shown at the creator fills the build position, as the room to come would, and no
// more: the room above it and the elevator shaft stay in view, and every obstacle lies behind rooms.
TEST_F(ShelterTowerTest, TheObstacleCoversItsBuildPositionAndNothingOfTheRoomAbove) {
    StartWithRooms({Row("power_generator", "P#1"), Row("storage_room", "S#1"), Row("kitchen", "K#1")},
                   [](PlayerData& data) { data.maxShelterDeep = 4; });
    ASSERT_TRUE(Tower().IsObstacleOnTheRoad());
    LookAtCreator();
    const engine::Camera* camera = engine::Camera::main();
    const auto toScreen = [camera](engine::Vector2 world) {
        const engine::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
        return engine::Vector2{p.x, p.y};
    };
    const auto* picture = static_cast<engine::RectTransform*>(
        GameHarness::Find("ShelterTowerUI/CreatorOverlay/RemoveObstaclePanel/Obstacle")->transform());
    const engine::Rect shown = engine::RectTransformUtility::ScreenRect(picture);
    // The room box of the build position: as wide as a room's (its collider's width), one step of
    // the stack tall, from the deepest room's floor down.
    const engine::Rect deepest = RoomAt(3)->GetComponent<engine::BoxCollider2D>()->bounds();
    const float floor = RoomAt(3)->transform()->position().y - Tower().elementHeight / 2;
    const engine::Vector2 low = toScreen({deepest.xMin(), floor - Tower().elementHeight});
    const engine::Vector2 high = toScreen({deepest.xMax(), floor});
    EXPECT_NEAR(shown.xMin(), low.x, 2);
    EXPECT_NEAR(shown.xMax(), high.x, 2);
    EXPECT_NEAR(shown.yMin(), low.y, 2);
    EXPECT_NEAR(shown.yMax(), high.y, 2);  // the deepest room's floor, not above it

    // In the world, the obstacle further down draws behind whatever room may stand over it.
    const engine::SpriteRenderer* rock = ObstacleAt(6)->spriteRenderer.get();
    ASSERT_NE(rock, nullptr);
    for (int place = 1; place <= 3; ++place)
        for (const engine::SpriteRenderer* part : RoomAt(place)->GetComponentsInChildren<engine::SpriteRenderer>(true))
            EXPECT_LT(rock->sortingOrder(), part->sortingOrder()) << part->gameObject()->name();
}

TEST_F(ShelterTowerTest, TheDeepestRoomOpensTheExtendedButtonsAndOthersTheStandardOnes) {
    StartWithRooms({Row("storage_room", "S#1"), Row("workshop", "W#1")});
    ShelterSelect_UI& popup = *Shelters().shelterSelect_UI;
    TapRoom(RoomAt(2));
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.currrentShelter.get(), RoomAt(2));
    EXPECT_TRUE(popup.extendSelectButtons->activeSelf());
    EXPECT_FALSE(popup.standardSelectButtons->activeSelf());
    EXPECT_EQ(popup.actionButtonTextExtend->text, "CRAFT");
    TapRoom(RoomAt(1));
    EXPECT_EQ(popup.currrentShelter.get(), RoomAt(1));
    EXPECT_TRUE(popup.standardSelectButtons->activeSelf());
    EXPECT_FALSE(popup.extendSelectButtons->activeSelf());
    EXPECT_EQ(popup.actionButtonText->text, "CHECK");
    // A press and release farther apart than the sensitivity is a drag: nothing opens.
    popup.CloseSelectPanel();
    TapRoom(RoomAt(1), 40);
    EXPECT_FALSE(popup.IsOpen());
    // Scrolling the camera closes the popup.
    TapRoom(RoomAt(1));
    ASSERT_TRUE(popup.IsOpen());
    engine::Camera::main()->GetComponent<GameCameraController>()->isScroll = true;
    Shelters().Update();
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(ShelterTowerTest, WalkingTargetsComeFromBuiltIdleRoomsAndNeverTheirEndNodes) {
    StartWithRooms({Row("storage_room", "S#1"), Row("workshop", "W#1", 1, In(100))});
    SheltersWalkingPathsController& paths = Shelters().sheltersWalkingPathsController;
    ASSERT_EQ(paths.allNodesInShelter.size(), 2u);
    NodeSystem* storageGraph = RoomAt(1)->nodeSystem.get();
    ASSERT_EQ(storageGraph->myShelter.get(), RoomAt(1));
    const auto& nodes = storageGraph->GetAllSystemNodes();
    ASSERT_EQ(nodes.size(), 6u);
    // The two rooms are linked through their elevator nodes.
    Node* upper = storageGraph->FindElevatorNode();
    Node* lower = RoomAt(2)->nodeSystem->FindElevatorNode();
    EXPECT_NE(std::find_if(upper->neighbers.begin(), upper->neighbers.end(), [&](const auto& n) { return n.get() == lower; }),
              upper->neighbers.end());
    for (int i = 0; i < 50; ++i) {
        Node* node = paths.GetRandomNode();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->nodeSystem.get(), storageGraph);  // the workshop is still being built
        const auto at = std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n.get() == node; }) - nodes.begin();
        EXPECT_GE(at, 1);
        EXPECT_LE(at, 3);
    }
}

// Graphs too small for the drawing range, or empty, never give a node out of the list.
TEST(WalkingPathsRegistryTest, SmallAndEmptyGraphsGiveANodeOfTheirOwnOrNone) {
    engine::Runtime::Reset();
    SheltersWalkingPathsController paths;
    EXPECT_EQ(paths.GetRandomNode(), nullptr);
    auto room = [&](int nodes) {
        engine::GameObject* object = engine::GameObject::Create("room");
        auto* shelter = object->AddComponent<Shelter>();
        shelter->isBuild = true;
        auto* graph = engine::GameObject::Create("graph", object->transform())->AddComponent<NodeSystem>();
        for (int i = 0; i < nodes; ++i) engine::GameObject::Create("n", graph->transform())->AddComponent<Node>();
        graph->Refresh();
        graph->myShelter = shelter;
        paths.AddNewNodeSystem(graph);
        return graph;
    };
    NodeSystem* empty = room(0);
    EXPECT_EQ(paths.GetRandomNode(), nullptr);
    paths.RemoveNodeSystem(empty);
    NodeSystem* two = room(2);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(paths.GetRandomNode(), two->GetAllSystemNodes()[1].get());
    paths.RemoveNodeSystem(two);
    NodeSystem* one = room(1);
    EXPECT_EQ(paths.GetRandomNode(), one->GetAllSystemNodes()[0].get());
    engine::Runtime::Reset();
}

// A room's action makes it the room in use; the room it replaces hears that its use ended, once,
// and a room destroyed while in use is never called again.
class CountingRoom : public Shelter {
public:
    int endedUses = 0;
    void OnEndUse() override { ++endedUses; }
};

TEST_F(ShelterTowerTest, ARoomsActionEndsThePreviousRoomsUseOnceAndAGoneRoomIsForgotten) {
    StartWithRooms({});
    auto room = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<CountingRoom>(); };
    CountingRoom* first = room("first");
    CountingRoom* second = room("second");
    first->ShelterAction();
    first->ShelterAction();
    EXPECT_EQ(first->endedUses, 0);
    second->ShelterAction();
    EXPECT_EQ(first->endedUses, 1);
    EXPECT_EQ(PlayerManager::instance().actualShelter.get(), second);
    PlayerManager::instance().LeaveShelter(second, nullptr);
    EXPECT_EQ(second->endedUses, 1);
    EXPECT_EQ(PlayerManager::instance().actualShelter.get(), nullptr);

    first->ShelterAction();
    engine::Object::Destroy(first->gameObject());
    game.Step();
    EXPECT_EQ(PlayerManager::instance().actualShelter.get(), nullptr);
    CountingRoom* third = room("third");
    third->ShelterAction();  // no call reaches the destroyed room
    EXPECT_EQ(PlayerManager::instance().actualShelter.get(), third);
}

}  // namespace
