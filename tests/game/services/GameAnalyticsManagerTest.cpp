// Every design event of the game, as it lands in analytics.jsonl: its identifier and its value, the
// tutorial steps once per run, and the tower-defense results with their fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/persistence/Files.h"
#include "engine/sdk/Analytics.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/ShelterData.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/towerdefense/TowerDefenseProfile.h"
#include "tests/support/LaterRunTest.h"

namespace {

using testing_support::GameHarness;

// Sends events through GameAnalyticsManager in a loaded game and compares what was recorded,
// either by parsing the analytics file line by line or by asking engine::Analytics for one
// identifier. The file serves where the order of events or more than one run matters, the query
// where a count or the fields of one event do. The tower-defense results are built from the
// profile behind a static pointer, which a test points at its own local object and TearDown
// clears.
class GameAnalyticsTest : public testing_support::LaterRunTest {
protected:
    void SetUp() override {
        LaterRunTest::SetUp();
        StartLaterRun();
    }
    // The profile lives on the stack of the test body and is gone by now, so the pointer is
    // cleared before the base class takes the game down. This also covers a test that an assertion
    // ended early.
    void TearDown() override {
        TowerDefenseProfile::Instance = nullptr;
        LaterRunTest::TearDown();
    }
    static GameAnalyticsManager& Analytics() { return GameAnalyticsManager::instance(); }
    // The design events written to the file, as "id" or "id=value".
    static std::vector<std::string> FileEvents() {
        std::string text;
        // The result is not checked: if text stays empty, the loop does not run and the list comes
        // back empty, which the callers' checks then report.
        engine::Files::TryReadAllText(engine::Analytics::FilePath(), text);
        std::vector<std::string> events;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            // A last line without a line break reaches to the end of the text. For a text of 3
            // characters with a break at 1, the pieces are 0 to 1 and 2 to 3, and start then
            // becomes 4 and ends the loop.
            if (end == std::string::npos) end = text.size();
            const engine::Json line = engine::Json::parse(text.substr(start, end - start));
            // The default keeps a line without a kind from failing; it is passed over like the
            // other kinds.
            if (line.value("kind", "") == "design") {
                std::string event = line.at("id").get<std::string>();
                // An event sent without a value keeps its bare identifier, so a value of 0 and no
                // value at all remain different.
                if (line.contains("value")) event += "=" + std::to_string(line.at("value").get<int64_t>());
                events.push_back(event);
            }
            start = end + 1;
        }
        return events;
    }
};

// Each case pairs one call with the text it must leave in the file. The calls run in list order
// and the file is compared in the same order, so a missing, doubled or misplaced event fails the
// test.
TEST_F(GameAnalyticsTest, EveryOperationSendsItsOwnIdentifierAndValue) {
    const GameDataManager& data = GameDataManager::instance();
    const ItemData* item = data.GetItemDataById("baseball_bat");
    const ShelterData* room = data.GetAllShelters().front();
    const LocationSettingsData* location = data.GetLocationSettingsDataByID("suburbs");
    struct Case {
        std::function<void()> send;
        std::string written;
    };
    // The craft event is expected with the item's name in lower case, while the room and location
    // names below are expected unchanged.
    std::string lowered = item->name;
    // The cast to unsigned char is needed because tolower is undefined for negative character
    // values.
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Some numbers belong to the identifier and others are the event's value: a skill upgrade to 3
    // ends in ":3", while seven expeditions give "=7". A new case has to use the right one of the
    // two forms.
    const std::vector<Case> cases = {
        {[&] { Analytics().SendCraftItem(item, 1); }, "player:craft:" + lowered + "=1"},
        {[&] { Analytics().SendBuildRoomeEvent(room); }, "player:build:room:" + room->name},
        {[&] { Analytics().SendPlayerVisitEvent(location, 4); }, "player:expedition:" + location->name + "=4"},
        {[] { Analytics().SendUnlockedExpeditionCount(7); }, "game:expeditions=7"},
        {[] { Analytics().SendUnlockedLocationsCount(3); }, "game:unlocked:locations=3"},
        {[] { Analytics().SendFightRetreatCount(2); }, "game:fight:retreat=2"},
        {[] { Analytics().SendExpandLootBoxCount(5); }, "ads:expand:lootbox=5"},
        {[] { Analytics().SendBuffPicked("Attack"); }, "game:buff:pick:Attack"},
        {[] { Analytics().SendSkillUseEvent(SpecialItemType::Molotov); }, "skill:use:Molotov"},
        {[] { Analytics().SendSkillUpgradeEvent(SpecialItemType::Bash, 3); }, "skill:upgrade:Bash:3"},
        {[] { Analytics().SendSkillAmmoPurchaseEvent(SpecialItemType::Flashbang); }, "skill:ammo:Flashbang"},
        {[] { Analytics().SendPlayerDeathsCountEvent(1); }, "player:deaths=1"},
        {[] { Analytics().SendReviveCashCount(2); }, "player:revive:cash=2"},
        {[] { Analytics().SendReviveAdsCount(3); }, "player:revive:adsview=3"},
        {[] { Analytics().SendRepairAdsCount(4); }, "player:repair:adsview=4"},
        {[] { Analytics().SendAddEnergyAdsCount(5); }, "player:addenergy:adsview=5"},
        {[] { Analytics().SendEndMissionCount(6); }, "game:done:missions=6"},
        {[] { Analytics().SendQuestEnd("Lost Dog"); }, "player:end:quest:Lost Dog"},
        {[] { Analytics().SendQuestPairFinished(2); }, "player:finished:2"},
        {[] { Analytics().SendClaimDailyRewardEvent(9); }, "player:claim:dailyreward:9"},
        {[] { Analytics().SendTutorialProgressEvent("3.1-mapArrow"); }, "tutorial:progress:3.1-mapArrow"},
        {[] { Analytics().SendTutorialCompleteEvent(); }, "tutorial:progress:complete"},
        {[] { Analytics().SendCustomActionEvent("shopOpen"); }, "custom:action:shopOpen"},
        {[] { Analytics().SendBuyPackageCountEvent(8); }, "iap:buy:package=8"},
        {[] { Analytics().SendTowerDefenseStart(); }, "game:towerdefense:start"},
        {[] { Analytics().SendRewardedAdStarted("SkipCrafting"); }, "ads:rewarded:start:SkipCrafting"},
        {[] { Analytics().SendInterstitialAdStarted("TowerDefense"); }, "ads:interstitial:start:TowerDefense"},
        {[] { Analytics().SendMissionEnd("first"); }, "player:end:mission:first"},
        {[] { Analytics().SendEndTaskCount(10); }, "game:done:tasks=10"},
        {[] { Analytics().SendAdsWatchCount(11); }, "ads:view=11"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        c.send();
        expected.push_back(c.written);
    }
    std::vector<std::string> written = FileEvents();
    // Guards the next line: with fewer events than cases, the end of the erased range would lie
    // before the beginning of the vector.
    ASSERT_GE(written.size(), expected.size());
    // Starting the game may have written events already, so only the newest ones are kept, as many
    // as there are cases. With 30 cases and 33 lines, the first 3 are dropped.
    written.erase(written.begin(), written.end() - static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(written, expected);
}

// Both events are sent twice in one run: the step must be recorded once, the completion twice.
TEST_F(GameAnalyticsTest, EachTutorialStepIsSentOncePerRunAndCompletionEveryTime) {
    for (int i = 0; i < 2; ++i) {
        Analytics().SendTutorialProgressEvent("1.1-shelterCreatorArrow");
        Analytics().SendTutorialCompleteEvent();
    }
    EXPECT_EQ(engine::Analytics::DesignEvents("tutorial:progress:1.1-shelterCreatorArrow").size(), 1u);
    EXPECT_EQ(engine::Analytics::DesignEvents("tutorial:progress:complete").size(), 2u);
    // A new run may send the step again, but once more only once. The file still holds the line of
    // the first run, so two sends here bring the total to 1 + 1 = 2.
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    Analytics().SendTutorialProgressEvent("1.1-shelterCreatorArrow");
    Analytics().SendTutorialProgressEvent("1.1-shelterCreatorArrow");
    const std::vector<std::string> written = FileEvents();
    EXPECT_EQ(std::count(written.begin(), written.end(), "tutorial:progress:1.1-shelterCreatorArrow"), 2);
}

TEST_F(GameAnalyticsTest, ATowerDefenseResultCarriesTheProfilesFieldsThenItsLevel) {
    Analytics().SendTowerDefenseWin();  // no profile yet: nothing
    EXPECT_TRUE(engine::Analytics::DesignEvents("TD-level-win").empty());
    TowerDefenseProfile profile;
    TowerDefenseProfile::Instance = &profile;
    Analytics().SendTowerDefenceLose();  // a profile without its record: nothing either
    EXPECT_TRUE(engine::Analytics::DesignEvents("TD-level-lose").empty());
    // The profile owns the record; the reference below stays valid as long as this pointer is not
    // replaced.
    profile.towerDefenseData = std::make_unique<TowerDefenseData>();
    TowerDefenseData& data = *profile.towerDefenseData;
    data.currentLevel = 4;
    data.coins = 130;
    data.bunkardTurretLevel = 2;
    // The expected numbers follow from these entries. Three of the four map slots have a false
    // flag, so mapSlots is 3. Two have a second number of 0 or more, so there are 2 turrets; 0
    // counts as a turret and -1 does not. Their third numbers are 3 and 1, so the highest level is
    // 3. Of the two UI slots, one has a false flag.
    data.turretMapSlots = {{false, 1, 3}, {false, -1, 0}, {false, 0, 1}, {true, -1, 0}};
    data.turretUiSlots = {{false, -1, 0}, {true, -1, 0}};
    Analytics().SendTowerDefenseWin();
    const auto win = engine::Analytics::DesignEvents("TD-level-win");
    ASSERT_EQ(win.size(), 1u);
    // The order counts too: the fields are compared as a sequence, and the checks on the lost game
    // below pick them by position.
    const engine::AnalyticsFields expected = {{"level", 4},    {"defenseCoins", 130},         {"mapSlots", 3},
                                              {"uiSlots", 1},  {"bunkardTurretLevel", 2},     {"numberOfTurretsOnMap", 2},
                                              {"highestTurretLevel", 3}};
    EXPECT_EQ(win[0].fields, expected);
    // The same result is also sent as a second event, with the level 4 at the end of its
    // identifier.
    EXPECT_EQ(engine::Analytics::DesignEvents("game:towerdefense:win:4").size(), 1u);
    // An empty map: no turret and a highest level of 0.
    data.turretMapSlots = {{false, -1, 0}, {false, -1, -1}};
    // One of the empty slots has a level of -1, which must not pull the highest level below 0.
    Analytics().SendTowerDefenceLose();
    const auto lose = engine::Analytics::DesignEvents("TD-level-lose");
    ASSERT_EQ(lose.size(), 1u);
    EXPECT_EQ(lose[0].fields[5], (std::pair<std::string, int64_t>{"numberOfTurretsOnMap", 0}));
    EXPECT_EQ(lose[0].fields[6], (std::pair<std::string, int64_t>{"highestTurretLevel", 0}));
    EXPECT_EQ(engine::Analytics::DesignEvents("game:towerdefense:lose:4").size(), 1u);
}

}  // namespace
