// A trip as the player makes it: travel with its stat drop, the rooms of a location one after
// another, the end of the pass, and the way home with the finds, through real saves.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "game/expeditions/FinishWindowController.h"
#include "game/expeditions/LocationElement_UI.h"
#include "game/expeditions/LocationTravel_UI.h"
#include "game/expeditions/Map_UI.h"
#include "game/expeditions/MapController.h"
#include "game/expeditions/skills/SkillButton.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/items/BackPackController.h"
#include "game/items/Equipment_UI.h"
#include "game/items/OnHandController.h"
#include "game/items/StorageController.h"
#include "game/expeditions/quests/QuestNpcController.h"
#include "game/player/AnimationController.h"
#include "game/player/IPlayerDeathListener.h"
#include "tests/game/expeditions/ExpeditionFixture.h"

namespace {

using testing_support::ExpeditionTest;
using testing_support::GameHarness;

// Plays trips in the running game as a player would: start a shelter run, travel, walk to an
// event, win or loot it, take the finds, and go home. The trip count of a location is the state
// that most tests turn on, since it picks the next room and tells when a pass is complete, so some
// tests set it before they travel. Within a visit the helpers follow a fixed order: WalkOn, then
// WinFight or OpenBox, then TakeAll. What must last is read from the newest save, and several
// tests start the game again from it.
constexpr const char* kEquipmentClose = "EquipmentScreen/Window/TopButtons/CloseButton";

// Gives the saved row of a location, or null when the save has none, which the tests also use to
// show that nothing was written. The pointer leads into `data`, so that object has to stay alive
// as long as the row is used.
const LocationSaveModel* Row(const PlayerData& data, const std::string& id) {
    for (const LocationSaveModel& row : data.savedExpeditions.locationData)
        if (row.uniqueID == id) return &row;
    return nullptr;
}

TEST_F(ExpeditionTest, TravelDropsEnergyAndFoodByTheLocationsCostsWhileThePanelKeepsTheSurvivorAlive) {
    StartShelterRun();
    PlayerManager& player = PlayerManager::instance();
    // Both values are read before the trip starts, because the journey itself takes the costs.
    const float energy = player.GetEnergyAmount();
    const float food = player.GetHungerAmount();
    const LocationSettingsData* suburbs = Location("suburbs");
    // Started directly and not through Travel, which would wait until the run has begun and miss
    // the open travel panel.
    Manager().StartTrip(suburbs);
    game.Step(2);
    LocationTravel_UI* travel = Manager().mapController->locationTravel_Ui.get();
    ASSERT_TRUE(travel->isOpen);
    // Protection lasts exactly as long as the panel: it is on while the stats drop and off again
    // once the location is there.
    EXPECT_TRUE(player.isUnkillable);
    EXPECT_TRUE(game.Logged("Loading Scene Parts"));
    ASSERT_TRUE(game.StepUntil([] { return Run() != nullptr; }, 1200));
    EXPECT_FALSE(travel->isOpen);
    EXPECT_FALSE(player.isUnkillable);
    // Training reduces the energy cost but not the food cost: with trainingAgility at 0.1, a cost
    // of 20 would take 18 energy, while a food cost of 20 would take the full 20.
    EXPECT_NEAR(energy - player.GetEnergyAmount(), suburbs->totalLostEnergy * (1 - player.trainingAgility), 1e-4);
    EXPECT_NEAR(food - player.GetHungerAmount(), suburbs->totalLostHunger, 1e-4);
    EXPECT_TRUE(GameHarness::LoggedInOrder(
        {"Loading Scene Parts", "Center Loaded Success", "Scene Part Loaded", "Loading Scene", "Wait for location data",
         "Location data done", "Scene ready to go"}));
    // The start part is laid at the origin, and loop parts keep coming ahead of the walker.
    ASSERT_TRUE(game.StepUntil([] { return Run()->locationHolderParts->childCount() >= 2; }));
}

TEST_F(ExpeditionTest, APassThroughTheRoomsEndsWithTheFinishWindowAndTheSaveHoldsTheTripAndTheFinds) {
    StartShelterRun();
    // What the backpack already holds has to be noted now, so that it can be subtracted from the
    // saved cells later.
    const ItemCountTable before = {{Item("canned_beans"), Hub().GetItemCountFromBackpack("canned_beans")}};
    Travel("crash_site");  // rooms: an enemy, then a premium box
    WalkOn();
    ASSERT_NE(Run()->fightController->ActualEnemy(), nullptr);
    WinFight();
    // The win alone moves the count on; the drop has not been taken yet.
    EXPECT_EQ(Manager().GetTripCount("crash_site"), 1);
    TakeAll();
    WalkOn();
    OpenBox();
    EXPECT_EQ(Manager().GetTripCount("crash_site"), 2);
    TakeAll();
    // A copy, so the comparison after the return does not depend on what going home does to the
    // trip's own table.
    const ItemCountTable found = Manager().AcquiredEquipmentInExpedition.FoundItems;
    ASSERT_FALSE(found.empty());
    engine::GameObject* finish = Panel()._levelCompletedWindow.get();
    // Two rooms done is a full pass here, so the window opens by itself once the last finds are
    // taken.
    ASSERT_TRUE(finish->activeSelf());
    EXPECT_FALSE(Panel().header->activeSelf());
    EXPECT_TRUE(Panel().confetti->isPlaying());
    game.Step(4);
    finish->GetComponent<FinishWindowController>()->BackToShelterCommand();
    game.Step(3);
    // Going home removes the location, but its trip count stays with the manager.
    EXPECT_EQ(Run(), nullptr);
    EXPECT_EQ(Manager().GetTripCount("crash_site"), 2);

    const PlayerData saved = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    const LocationSaveModel* row = Row(saved, "crash_site");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tripCount, 2);
    EXPECT_FLOAT_EQ(row->expeditionRisk, Location("crash_site")->startRiskValue);  // no rise set for it
    EXPECT_EQ(row->nextLootPos, 0);  // premium positions move only on the first expedition
    for (const auto& [item, count] : found) {
        // Currency is left out, because the sum below looks only at backpack cells.
        if (item->storageType == StorageType::Currency) continue;
        // Starts below zero by what was there before the trip: with 2 held before and 5 in the
        // saved cells, -2 + 5 gives the 3 that were found. Only the canned beans are in that
        // table, so another starting item that can also be found would have to be added to it.
        int saved_count = 0;
        for (const auto& [held, n] : before)
            if (held == item) saved_count -= n;
        // One item may fill several cells, so every matching cell is added up.
        for (const auto& cell : saved.savedBackPackItems.GetData())
            if (cell.itemDataId == item->Id) saved_count += cell.count;
        EXPECT_EQ(saved_count, count) << item->Id;
    }
    EXPECT_GE(saved.expeditionsCount, 2);

    // The next start reads it all back.
    StartWithRooms({{StorageType::Storage, 30, 30}}, true);
    EXPECT_EQ(Manager().GetTripCount("crash_site"), 2);
    EXPECT_FLOAT_EQ(Manager().GetExpeditionRisk("crash_site"), row->expeditionRisk);
    // Two rooms make a whole pass, so the limited count equals the plain one.
    EXPECT_EQ(Manager().GetClampTripCount(Location("crash_site")), 2);
}

TEST_F(ExpeditionTest, TripCountsAreCutToWholePassesAndSavedWithRiskAndLootPositions) {
    StartShelterRun();
    ExpeditionsManager& m = Manager();
    EXPECT_EQ(m.GetTripCount("suburbs"), 0);
    EXPECT_EQ(m.GetClampTripCount("suburbs"), 0);
    // -1 marks a value that was never set, for the loot position and for the risk below, and keeps
    // it apart from a real 0.
    EXPECT_EQ(m.GetLootBoxPos("suburbs"), -1);
    EXPECT_FLOAT_EQ(m.GetExpeditionRisk("suburbs"), -1);
    m.actualLocation = Location("suburbs");  // ten rooms
    struct Case {
        int before, after;
    };
    // Counts are cut down to a multiple of the ten rooms: 17 becomes 10 and 9 becomes 0, while 20
    // and 0 are whole already and stay.
    for (const Case c : {Case{17, 10}, Case{9, 0}, Case{20, 20}, Case{0, 0}}) {
        m.SetTripCount("suburbs", 0);
        m.SetTripCount("suburbs", c.before);
        m.ResetTripCounter();
        EXPECT_EQ(m.GetTripCount("suburbs"), c.after) << c.before;
    }
    m.SetTripCount("suburbs", 10);
    // With the count at the end of a pass, the short call changes nothing; the call below, with
    // the location named and its last argument true, does go past it to 11.
    m.AddToTripCount(1);
    EXPECT_EQ(m.GetTripCount("suburbs"), 10);
    m.AddToTripCount(1, 0, "suburbs", true);
    EXPECT_EQ(m.GetTripCount("suburbs"), 11);
    // The limited count stops at the number of rooms: 11 trips in a location of ten give 10.
    EXPECT_EQ(m.GetClampTripCount("suburbs"), 10);
    m.AddLootBoxPos(3);
    m.AddLootBoxPos(4);
    // 3 + 4 = 7, so the first addition starts from zero; counting on from the -1 marker would give
    // 6.
    EXPECT_EQ(m.GetLootBoxPos("suburbs"), 7);
    // A risk of 0 is a real value and has to survive saving as 0, unlike the -1 of a location
    // whose risk was never set.
    m.SetExpeditionRisk(0, "suburbs");
    m.SetTripCount("dark_forest", 0);
    m.SetTripCount("dark_forest", 4);
    m.SetExpeditionRisk(0.4f, "junkyard");  // no trips there: not saved

    GameManager::instance().SaveData();
    const PlayerData saved = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    ASSERT_NE(Row(saved, "suburbs"), nullptr);
    EXPECT_EQ(Row(saved, "suburbs")->nextLootPos, 7);
    EXPECT_FLOAT_EQ(Row(saved, "suburbs")->expeditionRisk, 0);
    ASSERT_NE(Row(saved, "dark_forest"), nullptr);
    // An unset loot position is written as 0, whereas an unset risk keeps its -1 in the save.
    EXPECT_EQ(Row(saved, "dark_forest")->nextLootPos, 0);
    EXPECT_FLOAT_EQ(Row(saved, "dark_forest")->expeditionRisk, -1);
    // Rows are written for locations with a trip count; a risk on its own does not create one.
    EXPECT_EQ(Row(saved, "junkyard"), nullptr);

    StartWithRooms({{StorageType::Storage, 30, 30}}, true);
    // The count comes back as 11, so neither saving nor loading cuts it to a whole pass.
    EXPECT_EQ(Manager().GetTripCount("suburbs"), 11);
    EXPECT_FLOAT_EQ(Manager().GetExpeditionRisk("suburbs"), 0);
    EXPECT_FLOAT_EQ(Manager().GetExpeditionRisk("dark_forest"), -1);
    EXPECT_EQ(Manager().GetTripCount("dark_forest"), 4);
}

TEST_F(ExpeditionTest, TheRoomListPlacesEachRoomInTurn) {
    StartShelterRun();
    Manager().SetTripCount("suburbs", 0);
    Manager().SetTripCount("suburbs", 2);  // rooms from here: box, quest, enemy, ...
    Travel("suburbs");
    // The visit starts cut to a whole pass: t = 0 is a normal box.
    ASSERT_NE(BoxAhead(), nullptr);
    // Only the next event is placed, so the enemy of the following room must not be there yet.
    EXPECT_EQ(EnemyAhead(), nullptr);
    WalkOn();
    OpenBox();
    TakeAll();
    // t = 1 is an enemy.
    ASSERT_NE(EnemyAhead(), nullptr);
    WalkOn();
    WinFight();
    TakeAll();
    // t = 2 a box, then t = 3 the quest room's giver.
    WalkOn();
    OpenBox();
    // Box, enemy and box make three finished rooms, and the event for room 3 is already laid out
    // before the walker sets off.
    EXPECT_EQ(Manager().GetTripCount("suburbs"), 3);
    EXPECT_NE(Ahead<QuestNpcController>(Run()->questNpcHolder.get()), nullptr);
}

TEST_F(ExpeditionTest, ABossRoomWithoutItsBossIsFoughtAgainstAnEnemySoThePassGoesOn) {
    StartShelterRun();
    Travel("suburbs");
    // Leaves the boss room with no boss to place, which is the case under test.
    Run()->bosess.clear();
    const int before = Run()->enemyHolder->childCount();
    Manager().SetTripCount("suburbs", 9);  // the boss room
    // Asked for directly, so the test does not have to play through nine rooms first.
    Run()->SpawnNextEvent();
    // The log text is Polish and compared as it stands: a boss room was added, but no boss was
    // added to the location.
    EXPECT_TRUE(GameHarness::Logged("Dodano pokój bossa a nie dodano bosa do lokacji"));
    // Compared with the number before the call, because the holder may already have the enemy
    // placed on arrival.
    EXPECT_EQ(Run()->enemyHolder->childCount(), before + 1);
    ASSERT_NE(EnemyAhead(), nullptr);
    EXPECT_NE(EnemyAhead()->enemyData, nullptr);
}

TEST_F(ExpeditionTest, TheEndOfAPassIsNotShownBeforeAnyRoomOfTheVisitIsDone) {
    StartShelterRun();
    Manager().SetTripCount("crash_site", 0);
    Manager().SetTripCount("crash_site", 2);  // completed before
    Travel("crash_site");
    // The count already says two of two rooms, so only the rule that a room must be done during
    // this visit keeps the window closed.
    Run()->CheckLeaveLocation();
    game.Step(2);
    EXPECT_FALSE(Panel()._levelCompletedWindow->activeSelf());
    EXPECT_EQ(Manager().GetTripCount("crash_site"), 2);
}

TEST_F(ExpeditionTest, TheLastOpenedLocationComesBackAsTheSameMapButton) {
    StartShelterRun();
    Map_UI& map = *Manager().mapController->map_UI;
    ASSERT_GE(map.locations.size(), 4u);
    // The buttons sit in several map parts: the fourth is the first of the second part.
    engine::RectTransform* button = map.locations[3].get();
    button->gameObject()->GetComponent<LocationElement_UI>()->OnClick();
    EXPECT_EQ(Manager().lastLocation.get(), button);
    GameManager::instance().SaveData();
    // The saved number is the place in the map's flat list of locations, counted from zero, and
    // not the place within a map part, which would be 0 for this button.
    EXPECT_EQ(GameHarness::ReadSave(GameHarness::NewestSaveIndex()).savedExpeditions.lastLocation, 3);
    StartWithRooms({{StorageType::Storage, 30, 30}}, true);
    ASSERT_NE(Manager().lastLocation.get(), nullptr);
    // The restart builds the map anew, so the button is recognised by its name and its place in
    // the new list; the pointers taken earlier are not used again.
    EXPECT_EQ(Manager().lastLocation->gameObject()->name(),
              std::string("Location_") + Manager().mapController->map_UI->locations[3]->gameObject()
                                             ->GetComponent<LocationElement_UI>()->locationSettings->Id);
    EXPECT_EQ(Manager().lastLocation.get(), Manager().mapController->map_UI->locations[3].get());
}

// Counts respawns and ignores the other events of the player's death.
class CountRespawns : public IPlayerDeathListener {
public:
    int respawns = 0;
    void OnPlayerDie() override {}
    void OnPlayerRespawn() override { ++respawns; }
    void OnPlayerRevive() override {}
    void AwakeRespawn() override {}
};

TEST_F(ExpeditionTest, GoingHomeAliveFromTheFinishWindowIsNoRespawn) {
    StartShelterRun();
    Travel("crash_site");
    CountRespawns listener;
    PlayerManager::instance().ListenPlayerDeath(&listener);
    // Opens the finish window without playing any room, since only the way home matters here.
    Run()->location_UI->ShowLevelCompleted();
    game.Step(4);
    Panel()._levelCompletedWindow->GetComponent<FinishWindowController>()->BackToShelterCommand();
    game.Step(2);
    // The listener lives on this test's stack, so it has to be taken off before it goes out of
    // scope, or the player manager would keep a dangling pointer.
    PlayerManager::instance().UnlistenPlayerDeath(&listener);
    EXPECT_EQ(listener.respawns, 0);
    EXPECT_EQ(Run(), nullptr);
}

TEST_F(ExpeditionTest, LosingFocusOnATripGivesBackExactlyTheFindsEvenAfterAKill) {
    StartShelterRun();
    Travel("suburbs");
    // The last argument marks the items as finds of the trip; only these are taken out when focus
    // is lost.
    Hub().AddToBackpack(Item("wood"), 4, 1, true);
    Hub().AddToBackpack(Item("nails"), 2, 1, true);
    game.Step(2);
    ASSERT_EQ(Manager().AcquiredEquipmentInExpedition.CountOf(Item("wood")), 4);
    Hub().AddToBackpack(Item("cloth"), 1, 1, false);  // brought from home: never taken out

    engine::Application::SetFocus(false);
    game.Step(2);
    // Losing focus removes the wood that was found, while the cloth brought from home stays.
    EXPECT_EQ(Hub().GetItemCountFromBackpack("wood"), 0);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("cloth"), 1);
    engine::Application::SetFocus(true);
    game.Step(2);
    // Exactly 4 again: the finds must not be doubled on return.
    EXPECT_EQ(Hub().GetItemCountFromBackpack("wood"), 4);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("nails"), 2);

    // Away again, saved, and killed before focus returns: the next start gives them back.
    engine::Application::SetFocus(false);
    game.Step(2);
    const PlayerData away = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    // Two rows, wood and nails. The finds now exist in the save and no longer in the backpack,
    // which is why the save has to list them.
    EXPECT_EQ(away.savedExpeditions.foundItemsAway.size(), 2u);
    // The game ends without focus coming back, so the saved list is the only way to recover the
    // finds.
    game.Kill();
    StartWithRooms({{StorageType::Storage, 30, 30}});
    EXPECT_TRUE(GameHarness::Logged("Found items taken out while away are given back"));
    EXPECT_EQ(Hub().GetItemCountFromBackpack("wood"), 4);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("nails"), 2);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("cloth"), 1);
    GameManager::instance().SaveData();
    // Once given back, the list must be saved empty; otherwise the following start would hand out
    // the same items again.
    EXPECT_TRUE(GameHarness::ReadSave(GameHarness::NewestSaveIndex()).savedExpeditions.foundItemsAway.empty());
}

// True only if there is at least one button and each of them can be pressed. An empty panel counts
// as unusable, since the loop alone would let it pass.
bool SkillButtonsUsable(const SkillsPanel_UI& panel) {
    for (const auto& button : panel.skillButtons)
        if (!button || !button->Button || !button->Button->interactable) return false;
    return !panel.skillButtons.empty();
}

TEST_F(ExpeditionTest, TheSkillButtonsWaitLockedWhileExploringWorkInAFightAndLeaveWithTheWinPanel) {
    StartShelterRun();
    Travel("crash_site");  // an enemy first
    ASSERT_NE(Panel().skillPanel.get(), nullptr);
    const SkillsPanel_UI& skills = *Panel().skillPanel;
    game.Step(2);
    EXPECT_TRUE(skills.gameObject()->activeSelf());
    // The panel is visible but locked. This shows that at least one button cannot be pressed, not
    // that every one is locked.
    EXPECT_FALSE(SkillButtonsUsable(skills));
    WalkOn();
    EnemyController* enemy = Run()->fightController->ActualEnemy();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(skills.gameObject()->activeSelf());
    EXPECT_TRUE(SkillButtonsUsable(skills));
    // Damage equal to the full health ends the fight at once. WinFight is not used, because it
    // would also confirm the win panel that has to be open for the next check.
    enemy->DoDmg(enemy->fullHp, false);
    ASSERT_TRUE(game.StepUntil([] { return Panel().winPanel_UI->IsOpen(); }, 600));
    EXPECT_FALSE(skills.gameObject()->activeSelf());
}

}  // namespace

TEST_F(ExpeditionTest, ExploringAgainFromTheFinishWindowOpensTheTripScreenWithTheBackpackAndHands) {
    StartShelterRun();
    EquipmentManager& hub = Hub();
    // Opened once in the shelter to learn where the two panels normally rest; the trip screen is
    // held against these places at the end.
    hub.OpenEquipment(StorageType::Storage);
    // Gives the screen time to settle, so that no position is read halfway through its opening.
    game.Step(30);
    auto* backpack = static_cast<engine::RectTransform*>(hub.backPackController->backPackPanel->transform());
    auto* hands = static_cast<engine::RectTransform*>(hub.onHandController->onHandPanel->transform());
    // Copied by value, because the panels may move when the screen closes and opens again.
    const engine::Vector3 backpackAt = backpack->position();
    const engine::Vector3 handsAt = hands->position();
    hub.CloseAll();
    Travel("crash_site");
    WalkOn();
    WinFight();
    TakeAll();
    WalkOn();
    OpenBox();
    TakeAll();
    engine::GameObject* finish = Panel()._levelCompletedWindow.get();
    ASSERT_TRUE(finish->activeSelf());
    game.Step(4);
    finish->GetComponent<FinishWindowController>()->ExploreAgainCommand();
    game.Step(30);
    EXPECT_TRUE(hub.backPackController->backPackPanel->activeInHierarchy());
    EXPECT_TRUE(hub.onHandController->onHandPanel->activeInHierarchy());
    // Only the height is compared, with a tolerance of one unit; a panel left at the wrong height
    // would fail here even though it counts as active.
    EXPECT_NEAR(backpack->position().y, backpackAt.y, 1.0f);
    EXPECT_NEAR(hands->position().y, handsAt.y, 1.0f);
    EXPECT_TRUE(hub.equipment_UI->locationElement->activeInHierarchy());
}

TEST_F(ExpeditionTest, ATripStartsFromTheTravelButtonWithoutAStorageRoom) {
    StartLaterRunWithRooms({});
    // StartShelterRun normally gives this consent; this test starts without rooms and so has to do
    // it itself.
    engine::Analytics::SetConsent(true);
    Hub().OpenLocationEquipment(true, Location("crash_site"), false);
    game.Step(30);
    // Without a storage room a notice takes the place of the storage. It must be showing, or the
    // tap below would not prove that the travel button works beside it.
    ASSERT_TRUE(Hub().storageController->noSuitableRoomPanel->activeInHierarchy());
    // A tap on the path of the button and not a direct call, so a button that is covered or cannot
    // be pressed would fail the test.
    ASSERT_TRUE(game.Tap("EquipmentScreen/Window/Containers/StoragePanel/BelowStrip/LocationElement/TravelButton"));
    EXPECT_TRUE(game.StepUntil([] { return Run() != nullptr; }, 1200));
}

TEST_F(ExpeditionTest, AfterTheFirstExpeditionNoOverlayCameraDrawsAndTheFigureWalksToAPoint) {
    StartShelterRun();
    Travel("crash_site");
    LocationPlayerMove& walker = Walker();
    EXPECT_FALSE(walker.tutorialCamera->enabled());
    // With the tutorial camera off there must be no texture for it either.
    EXPECT_EQ(walker.GetTutorialCameraRenderTexture(), nullptr);

    const engine::Vector3 start = walker.movingObject->position();
    walker.StartCoroutine(walker.GoToPoint(start + engine::Vector3{0.05f, 0, 0}));  // close enough already
    game.Step(3);
    // A point 0.05 away counts as reached, so the figure does not move at all.
    EXPECT_FLOAT_EQ(walker.movingObject->position().x, start.x);
    const engine::Vector3 target = start + engine::Vector3{-0.5f, 0, 0};
    // The direction is read from the skeleton's horizontal scale: 1 faces right and -1 faces left.
    const auto facing = [&walker] { return walker.animationController->skeletonAnimation->Skeleton()->ScaleX; };
    walker.StartCoroutine(walker.GoToPoint(target));
    // Short enough to catch the figure on its way, when it has left the start and still faces its
    // target.
    game.StepSeconds(0.25);
    EXPECT_LT(walker.movingObject->position().x, start.x);
    EXPECT_FLOAT_EQ(facing(), -1);  // towards the point, on the left
    game.StepSeconds(1);
    EXPECT_NEAR(walker.movingObject->position().x, target.x, 0.03f);
    // After arriving, the figure turns back to the right, the way the trip goes on.
    EXPECT_FLOAT_EQ(facing(), 1);
}

TEST_F(ExpeditionTest, TheFoundItemsLayoutOffersNoCloseButtonSoTheFindsAreTakenOrLeft) {
    StartShelterRun();
    Travel("crash_site");
    WalkOn();
    WinFight();
    const engine::GameObject* back = Hub().equipment_UI->backArrowButton.get();
    const engine::GameObject* close = GameHarness::Find(kEquipmentClose);
    // The finds have to be on screen first; hidden buttons would prove nothing if the whole screen
    // were closed.
    ASSERT_TRUE(Hub().youFoundController->youFoundPanel->activeInHierarchy());
    EXPECT_FALSE(back->activeInHierarchy());
    EXPECT_FALSE(close->activeInHierarchy());
    TakeAll();
    // Hiding the buttons belongs to the finds layout, so they have to come back once the shelter's
    // layout is set and the storage is opened.
    Hub().MainUIsetup();  // as the way home switches back to the shelter's layout
    Hub().OpenEquipment(StorageType::Storage);  // where the screen closes again
    EXPECT_TRUE(back->activeInHierarchy());
    EXPECT_TRUE(close->activeInHierarchy());
}

// The trip screen hides only its back arrow: its close button leads back to the map, whose own
// close button then takes the tap.
TEST_F(ExpeditionTest, TheTripScreenKeepsItsCloseButtonBackToTheMap) {
    StartShelterRun();
    game.StepSeconds(2);
    ASSERT_TRUE(game.Tap("PlayerHUD/BottomBar/MapPanel/Map"));
    game.StepSeconds(0.5);
    ASSERT_TRUE(game.Tap("WorldMap/Body/MapView/Content/Part1/Locations/Location_suburbs"));
    game.StepSeconds(0.5);
    // Makes sure that the trip screen itself is open before its buttons are judged.
    ASSERT_TRUE(Hub().equipment_UI->locationElement->activeInHierarchy());
    EXPECT_FALSE(Hub().equipment_UI->backArrowButton->activeInHierarchy());
    ASSERT_TRUE(game.Tap(kEquipmentClose));
    game.StepSeconds(0.5);
    EXPECT_FALSE(Hub().equipment_UI->IsOpen());
    // Closing the trip screen uncovers the map, which stayed open beneath it; it does not lead
    // straight back to the shelter.
    EXPECT_TRUE(Manager().mapController->map_UI->IsOpen());
    // The map's own close button has to receive this tap, which also shows that nothing of the
    // closed screen still lies over it.
    ASSERT_TRUE(game.Tap("WorldMap/Body/SafeArea/TopBar/Close"));
    game.StepSeconds(0.5);
    EXPECT_FALSE(Manager().mapController->map_UI->IsOpen());
}
