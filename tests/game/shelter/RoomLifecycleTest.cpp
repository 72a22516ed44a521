// A room's life as the player leads it: bought in the room shop, built on a timer kept as a start
// time in the save, skipped by gems or by an advertisement, upgraded, and destroyed; and the
// same timers across a closed game.
#include <string>

#include "engine/assets/Templates.h"
#include "engine/runtime/Application.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/SimulatedAds.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/TimeText.h"
#include "game/quests/QuestActions.h"
#include "game/services/AdsManager.h"
#include "game/shelter/ShelterObject_UI.h"
#include "game/shelter/ShelterSelect_UI.h"
#include "game/shelter/ShelterUpgrade_UI.h"
#include "game/shelter/SheltersShopController.h"
#include "game/shelter/SheltersTower_UI.h"
#include "tests/game/shelter/ShelterFixture.h"

namespace {

using testing_support::GameHarness;

constexpr const char* kBuild = "ShelterTowerUI/CreatorOverlay/BuildPanel/BuildButton";
constexpr const char* kBuyStorage = "RoomShop/Window/List/Viewport/Content/Room_storage_room/BuyButton";
constexpr const char* kSkipBuildGems = "ShelterTowerUI/RoomOverlay1/WhenBuild/Plate/SkipBuildGems";
constexpr const char* kSkipUpgradeGems = "ShelterTowerUI/RoomOverlay1/WhenUpgrade/Plate/SkipUpgradeGems";
constexpr const char* kUpgrade = "ShelterSelect/Body/Pulse/ExtendedButtons/Upgrade";
constexpr const char* kDestroy = "ShelterSelect/Body/Pulse/ExtendedButtons/Destroy";
constexpr const char* kPayUpgrade = "ShelterUpgrade/Body/UpgradeButton";
constexpr const char* kConfirm = "Notifications/Notification2/ConfirmButton";

class RoomLifecycleTest : public testing_support::ShelterTest {
protected:
    void SetUp() override {
        ShelterTest::SetUp();
        builtOrUpgraded = QuestActions::OnBuildUpgraded.Add([this](const ShelterData* data, int level) {
            events.push_back((data ? data->Id : std::string("?")) + "@" + std::to_string(level));
        });
    }
    void TearDown() override {
        QuestActions::OnBuildUpgraded.Remove(builtOrUpgraded);
        ShelterTest::TearDown();
    }
    static size_t BuildEvents(const std::string& name) { return engine::Analytics::DesignEvents("player:build:room:" + name).size(); }
    static const ShelterSaveModel* SavedRow(const std::string& id) {
        for (const auto& row : Data().savedShelters.data)
            if (row.uniqueID == id) return &row;
        return nullptr;
    }

    std::vector<std::string> events;
    engine::ListenerId builtOrUpgraded = 0;
};

TEST_F(RoomLifecycleTest, ABoughtRoomIsBuiltFromTheShopAndPaidOnlyOnceItStands) {
    StartWithRooms({});
    const int money = Data().money;
    LookAtCreator();
    ASSERT_TRUE(game.Tap(kBuild));
    ASSERT_TRUE(Shelters().sheltersShopController->IsOpen());
    ASSERT_TRUE(game.Tap(kBuyStorage));
    EXPECT_FALSE(Shelters().sheltersShopController->IsOpen());
    ASSERT_EQ(Shelters().shelters.size(), 1u);
    Shelter* room = RoomAt(1);
    EXPECT_FALSE(room->isBuild);
    EXPECT_EQ(Data().money, money - 100);
    const ShelterSaveModel* row = SavedRow(room->uniqId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->shelterDataId, "storage_room");
    EXPECT_EQ(row->lvl, 1);
    EXPECT_EQ(TimeText::Read(row->startBuildTime), engine::DateTime::UtcNow());
    EXPECT_TRUE(room->shelterObject_UI->elementsWhenBuild->activeSelf());
    EXPECT_EQ(GameHarness::TextAt("ShelterTowerUI/RoomOverlay1/WhenBuild/Plate/Title"), "Storage Room");
    // The build ends on its timer: operational once, the build announced once.
    game.StepSeconds(31);
    EXPECT_TRUE(room->isBuild);
    EXPECT_TRUE(room->shelterObject_UI->elementsAfterBuild->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"storage_room@1"}));
    EXPECT_EQ(BuildEvents("Storage Room"), 1u);
    EXPECT_EQ(Shelters().buildSheltersCount, 1);
    EXPECT_TRUE(GameHarness::Logged("Wybudowano Room"));
}

TEST_F(RoomLifecycleTest, ABuildThatCannotStandTakesNoMoneyAndLeavesNoRow) {
    StartWithRooms({});
    engine::Templates::Register("rooms/storage", [](engine::Transform*) -> engine::GameObject* { return nullptr; });
    const int money = Data().money;
    LookAtCreator();
    ASSERT_TRUE(game.Tap(kBuild));
    ASSERT_TRUE(game.Tap(kBuyStorage));
    EXPECT_TRUE(Shelters().shelters.empty());
    EXPECT_EQ(Data().money, money);
    EXPECT_TRUE(Data().savedShelters.data.empty());
    EXPECT_FLOAT_EQ(Tower().currentElementPos, 3.5f);
}

TEST_F(RoomLifecycleTest, ProgressRestoredFromTheStartTimeCountsWholeSeconds) {
    StartWithRooms({Row("bedroom", "B#1", 1, In(-1))});
    Shelter* room = RoomAt(1);
    ASSERT_FALSE(room->isBuild);
    // A bedroom takes 60 seconds; with 10.6 seconds left the progress is 50, not 49.4.
    Data().savedShelters.SetBuildTime("B#1", engine::DateTime::UtcNow().AddSeconds(-49.4));
    room->RefreshTimers();
    EXPECT_FLOAT_EQ(room->actualBuildProgress, 50);
    EXPECT_FALSE(room->isBuild);
}

TEST_F(RoomLifecycleTest, AGemSkipCostsWhatTheOverlayShowsAndFinishesTheBuildOnce) {
    // The distillery takes 2400 seconds and skips for 10 gems at most.
    StartWithRooms({Row("distillery", "D#1", 1, In(-600))});
    Shelter* room = RoomAt(1);
    LookAt(room);
    // A quarter done: floor(0.75 x 10) = 7.
    EXPECT_EQ(ShelterObject_UI::SkipPrice(0.25f, 10), 7);
    const std::string shown = GameHarness::TextAt(kSkipBuildGems).value();
    const int gems = Data().gems;
    ASSERT_TRUE(game.Tap(kSkipBuildGems));
    EXPECT_TRUE(room->isBuild);
    EXPECT_EQ(Data().gems, gems - std::stoi(shown));
    EXPECT_EQ(SavedRow("D#1")->startBuildTime, TimeText::Write(engine::DateTime::MinValue()));
    // A second skip in the same moment neither charges nor builds again.
    room->shelterObject_UI->SpeedUpForMoney();
    room->SkipBuildShelter();
    EXPECT_EQ(Data().gems, gems - std::stoi(shown));
    EXPECT_EQ(events, (std::vector<std::string>{"distillery@1"}));
}

TEST_F(RoomLifecycleTest, AnAdvertisementSkipMovesTheStartByItsSecondsOrFinishesTheBuild) {
    auto* provider = new engine::SimulatedAdsProvider(engine::AdFill::Fill, engine::AdPresentation::Automatic);
    engine::Ads::SetProvider(std::unique_ptr<engine::AdsProvider>(provider));
    StartWithRooms({Row("distillery", "D#1", 1, In(-100)), Row("gym", "G#1", 1, In(-10))});
    Shelter* distillery = RoomAt(1);
    Shelter* gym = RoomAt(2);
    const engine::DateTime start = Data().savedShelters.GetStartBuildTime("D#1");
    distillery->shelterObject_UI->SpeedUpForAd();
    game.StepSeconds(1);  // the advertisement is watched
    EXPECT_FALSE(distillery->isBuild);
    EXPECT_EQ(Data().savedShelters.GetStartBuildTime("D#1"), start.AddSeconds(-900));
    const double elapsed = (engine::DateTime::UtcNow() - start).TotalSeconds() + 900;
    EXPECT_NEAR(distillery->actualBuildProgress, elapsed, 1.1);
    // The gym's 600 seconds are shorter than the skip: done at once.
    gym->shelterObject_UI->SpeedUpForAd();
    game.StepSeconds(1);
    EXPECT_TRUE(gym->isBuild);
    // A reward that arrives after the build is over changes nothing.
    gym->shelterObject_UI->BuildAddOnRewardSucces();
    gym->SkipUpgradeShelterForAd();
    EXPECT_EQ(gym->currentLvl, 1);
}

TEST_F(RoomLifecycleTest, AnUpgradeIsPaidInThePanelAndEndsOnItsTimerOrForGems) {
    StartWithRooms({Row("storage_room", "S#1")});
    Shelter* room = RoomAt(1);
    TapRoom(room);
    ASSERT_TRUE(Shelters().shelterSelect_UI->IsOpen());
    ASSERT_TRUE(game.Tap(kUpgrade));
    ShelterUpgrade_UI& panel = *Shelters().shelterUpgrade_UI;
    ASSERT_TRUE(panel.IsOpen());
    game.StepSeconds(1);  // the panel slides in
    EXPECT_EQ(panel.shelterInfoHolder_lvl->text, "2");
    EXPECT_EQ(panel.moneyPriceHolder->text, "200");
    EXPECT_EQ(panel.premiumPriceHolder->text, "4");
    EXPECT_EQ(panel.textUpgradesInfo1->text, "Capacity + 5");
    const int money = Data().money;
    ASSERT_TRUE(game.Tap(kPayUpgrade));
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(Data().money, money - 200);
    EXPECT_FALSE(room->isUpgrade);
    EXPECT_TRUE(SavedRow("S#1")->isUpgrade);
    EXPECT_TRUE(room->shelterObject_UI->elementsWhenUpgrade->activeSelf());
    // A room under upgrade cannot be selected.
    TapRoom(room);
    EXPECT_FALSE(Shelters().shelterSelect_UI->IsOpen());
    game.StepSeconds(121);
    EXPECT_TRUE(room->isUpgrade);
    EXPECT_EQ(room->currentLvl, 2);
    EXPECT_EQ(SavedRow("S#1")->lvl, 2);
    EXPECT_FALSE(SavedRow("S#1")->isUpgrade);
    EXPECT_EQ(events, (std::vector<std::string>{"storage_room@2"}));

    // The next upgrade (row 1: 1800 seconds, 10 gems) skipped for gems halfway.
    room->UpdateUpgradeTime();
    room->Upgrade(false);
    game.StepSeconds(900);
    LookAt(room);
    const int gems = Data().gems;
    const std::string shown = GameHarness::TextAt(kSkipUpgradeGems).value();
    // About half done: the price follows the progress, floor((1 - fraction) x 10).
    EXPECT_EQ(shown, std::to_string(ShelterObject_UI::SkipPrice(room->actualUpgradeProgress / 1800.0f, 10)));
    EXPECT_TRUE(shown == "4" || shown == "5");
    ASSERT_TRUE(game.Tap(kSkipUpgradeGems));
    EXPECT_EQ(Data().gems, gems - std::stoi(shown));
    EXPECT_EQ(room->currentLvl, 3);
    // A skip with no upgrade running gives no free level.
    room->SkipUpgradeShelter();
    EXPECT_EQ(room->currentLvl, 3);
}

TEST_F(RoomLifecycleTest, TheUpgradeIsRefusedBelowTheRequiredLevelAndNotOfferedAtTheTop) {
    StartWithRooms({Row("storage_room", "S#1", 5), Row("workshop", "W#1", 1)},
                   [](PlayerData& data) { data.playerSaveData.lvl = 1; });
    ShelterSelect_UI& popup = *Shelters().shelterSelect_UI;
    TapRoom(RoomAt(1));  // level 5 of a room with 4 upgrade rows: its top
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_FALSE(popup.upgradeButtonStandard->gameObject()->activeSelf());
    EXPECT_EQ(RoomAt(1)->GetUpgradePrice(RoomAt(1)->currentLvl - 1), 0);
    TapRoom(RoomAt(2));
    ASSERT_TRUE(game.Tap(kUpgrade));
    ShelterUpgrade_UI& panel = *Shelters().shelterUpgrade_UI;
    EXPECT_TRUE(panel.lvlRequiredText->gameObject()->activeSelf());
    EXPECT_EQ(panel.lvlRequiredText->text, "Required character level 2");
    EXPECT_FALSE(panel.upgradeButton->interactable);
    EXPECT_FALSE(panel.premiumUpgradeButton->interactable);
    const int gems = Data().gems;
    panel.OnInstantUpgradeClick();
    EXPECT_EQ(Data().gems, gems);
    EXPECT_EQ(RoomAt(2)->currentLvl, 1);
}

TEST_F(RoomLifecycleTest, BuildsAndUpgradesGoOnWhileTheGameIsClosedAndOldBuildsAreNotAnnouncedAgain) {
    // Saved a day ago: a storage room built long before, a workshop then being built (45 s) and a
    // kitchen then upgrading (row 0: its upgrade time).
    GameHarness::AdvanceClock(-86400);
    const std::string dayAgo = In(0);
    const std::string logout = In(1);
    GameHarness::AdvanceClock(86400);
    StartWithRooms({Row("storage_room", "S#1"), Row("workshop", "W#1", 1, dayAgo), Row("kitchen", "K#1", 1, "", dayAgo)},
                   [&](PlayerData& data) { data.playerSaveData.lastTimeLogout = logout; });
    EXPECT_TRUE(RoomAt(1)->isBuild);
    EXPECT_TRUE(RoomAt(2)->isBuild);
    EXPECT_EQ(RoomAt(3)->currentLvl, 2);
    EXPECT_TRUE(RoomAt(3)->isUpgrade);
    EXPECT_EQ(SavedRow("K#1")->lvl, 2);
    EXPECT_TRUE(GameHarness::Logged("End upgrade"));
    // Announced: the workshop finished while the game was closed, and the kitchen's level; the
    // storage room's build was announced in the run that saw it.
    EXPECT_EQ(events, (std::vector<std::string>{"workshop@1", "kitchen@2"}));
    EXPECT_EQ(BuildEvents("Storage Room"), 0u);
    EXPECT_EQ(BuildEvents("Workshop"), 1u);
    // And not again at the next start.
    events.clear();
    engine::Application::SetFocus(false);
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(RoomAt(3)->currentLvl, 2);
}

TEST_F(RoomLifecycleTest, RegainingFocusCatchesUpTheTimeAway) {
    StartWithRooms({Row("gym", "G#1", 1, In(-10))});
    Shelter* gym = RoomAt(1);
    engine::Application::SetFocus(false);
    GameHarness::AdvanceClock(3600);
    engine::Application::SetFocus(true);
    EXPECT_TRUE(gym->isBuild);
    EXPECT_EQ(events, (std::vector<std::string>{"gym@1"}));
}

TEST_F(RoomLifecycleTest, OnlyAnEmptyDeepestRoomIsDestroyedAndOnlyOnce) {
    StartWithRooms({Row("storage_room", "S#1"), Row("workshop", "W#1")});
    engine::Ref<Shelter> deepest = RoomAt(2);
    TapRoom(deepest.get());
    ASSERT_TRUE(game.Tap(kDestroy));
    ASSERT_TRUE(NotificationsManager::instance().notifications_UI->IsOpen());
    EXPECT_EQ(GameHarness::TextAt("Notifications/Notification2/Header"), "Do you really want to destroy this room?");
    ASSERT_TRUE(game.Tap(kConfirm));
    game.Step();
    EXPECT_EQ(Shelters().shelters.size(), 1u);
    EXPECT_EQ(Shelters().sheltersCount, 1);
    EXPECT_EQ(SavedRow("W#1"), nullptr);
    EXPECT_EQ(Shelters().lastBuildShelter.get(), RoomAt(1));
    EXPECT_EQ(RoomAt(1)->downNeighber.get(), nullptr);
    EXPECT_FLOAT_EQ(Tower().currentElementPos, 3.5f - 7);
    EXPECT_EQ(Shelters().sheltersTower_UI->uiCreatedElements.size(), 2u);
    EXPECT_EQ(Shelters().sheltersWalkingPathsController.allNodesInShelter.size(), 1u);
    // A room not in the tower, or removed already, changes nothing.
    EXPECT_FALSE(deepest);
    Shelter* top = RoomAt(1);
    top->DestroyShelter();
    top->DestroyShelter();
    game.Step();
    EXPECT_EQ(Shelters().sheltersCount, 0);
    EXPECT_FLOAT_EQ(Tower().currentElementPos, 3.5f);
    EXPECT_EQ(Shelters().sheltersTower_UI->uiCreatedElements.size(), 1u);
}

TEST_F(RoomLifecycleTest, NewIdentifiersNeverRepeatOneInTheSave) {
    StartWithRooms({});
    const ShelterData* storage = GameDataManager::instance().GetShelterDataById("storage_room");
    ShelterSaveDataStore& rows = Data().savedShelters;
    const std::string first = rows.SaveShelter(*storage);
    const std::string second = rows.SaveShelter(*storage);
    EXPECT_NE(first, second);
    // After a removal the count of rooms of that name falls back: the same second would give
    // the identifier of the room still there.
    rows.RemoveShelter(first);
    const std::string third = rows.SaveShelter(*storage);
    EXPECT_NE(third, second);
    EXPECT_EQ(third.rfind("Storage Room#", 0), 0u);
}

}  // namespace
