// The game manager of a running game: autosave, the save protocol, focus, pause and quit, the
// daily reward and its clock, cheats and the debug options.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/DebugOptions.h"
#include "game/frame/GameManager.h"
#include "game/frame/TimeText.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/CheatsGameData.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::DateTime;
using testing_support::GameHarness;

// One complete save in the order it is logged: the opening line, nine numbered steps from 0 to 8,
// then the final line, whose 9 is the progress value stored for a finished save.
const std::vector<std::string> kSaveLines = {"Init saving ========", "saving0", "saving1", "saving2", "saving3",
                                             "saving4", "saving5", "saving6", "saving7", "saving8", "saving final9"};

class GameManagerTest : public testing_support::GameTest {
protected:
    // A later run: consent given, the first expedition finished, a complete save on disk.
    void StartLaterRun(const std::function<void(PlayerData&)>& edit = {}) {
        // The save is written to slot 0 and the settings are filled before the game starts,
        // because the start reads both. The first save of a run therefore lands in slot 1.
        PlayerData data;
        data.rodoActepted = true;
        data.firstRun = false;
        data.saveProgress = 9;
        // A reward time of now keeps the start-up step from adding a day, so a test about
        // something else sees an unchanged calendar.
        data.playerSaveData.SetDailtRewardTime(DateTime::Now());
        // The edit runs after the defaults and before the write, so a test can override any of
        // them, such as firstRun or the reward time.
        if (edit) edit(data);
        GameHarness::WriteSave(0, data);
        engine::SettingsStore::SetInt("SaveProgres", 9);
        GameHarness::SetTutorialFinished();
        game.Start();
        // A failed assertion here leaves only this helper; the calling test carries on with a game
        // that has not loaded.
        ASSERT_TRUE(game.RunUntilLoaded());
    }
    static PlayerData& Data() { return UserPreferences::instance().playerData; }
    static int SaveCount() {
        int n = 0;
        // The comparison adds 0 or 1 per line. Only opening lines are counted, so a save that
        // stopped halfway would count too.
        for (const auto& line : GameHarness::LogLines()) n += line == "Init saving ========";
        return n;
    }
};

TEST_F(GameManagerTest, AutosavesAfter360SecondsOfPlay) {
    StartLaterRun();
    // 358 s stay short of the 360 s interval; the next 4 s bring the total to 362 and cross it
    // once.
    game.StepSeconds(358);
    EXPECT_EQ(SaveCount(), 0);
    game.StepSeconds(4);
    EXPECT_EQ(SaveCount(), 1);
    EXPECT_TRUE(game.LoggedInOrder(kSaveLines));
    EXPECT_EQ(engine::SettingsStore::GetInt("SaveProgres"), 9);
    EXPECT_EQ(Data().saveProgress, 9);
    EXPECT_TRUE(engine::SettingsStore::HasKey("SKILLS_DATA_KEY"));
    EXPECT_EQ(GameHarness::NewestSaveIndex(), 1);
    EXPECT_TRUE(game.Logged("Save " + GameHarness::SaveFilePath(1)));
    game.StepSeconds(360.5);
    EXPECT_EQ(SaveCount(), 2);
}

TEST_F(GameManagerTest, SavedFileHoldsTheLiveRecordAndTheLogoutTime) {
    StartLaterRun([](PlayerData& d) { d.money = 1; });
    Data().money = 2500;
    // Experience is kept as a running total: 1500 passes the 1000 needed for level 1, giving level
    // 2, and the saved exp remains 1500 instead of dropping to 500.
    PlayerManager::instance().AddXP(1500);
    game.StepSeconds(361);
    const PlayerData saved = GameHarness::ReadSave(1);
    EXPECT_EQ(saved.money, 2500);
    EXPECT_EQ(saved.playerSaveData.exp, 1500);
    EXPECT_EQ(saved.playerSaveData.lvl, 2);
    EXPECT_FALSE(saved.playerSaveData.lastTimeLogout.empty());
    // Only the start of the date is compared, so any minute from 09:00 to 09:09 fits and the exact
    // moment of the autosave does not matter.
    EXPECT_EQ(saved.saveDate.rfind("12/26/2026 09:0", 0), 0u) << saved.saveDate;
    EXPECT_EQ(saved.saveProgress, 9);
    // Every training attribute has its row and its timer.
    EXPECT_FALSE(saved.playerSaveData.upgrades.empty());
    for (const auto& row : saved.playerSaveData.upgrades) EXPECT_FALSE(row.timerID.empty());
}

TEST_F(GameManagerTest, FocusLossSavesAndRegainRefreshesTimers) {
    StartLaterRun([](PlayerData& d) { d.firstRun = true; });
    engine::Application::SetFocus(false);
    // The save was loaded with firstRun set, so losing focus is what clears it.
    EXPECT_FALSE(Data().firstRun);
    EXPECT_EQ(SaveCount(), 1);
    EXPECT_TRUE(game.LoggedInOrder({"Init saving ========", "saving final9", "Aplication Focus False"}));
    // The clock has not moved since the focus was lost, which allows an exact comparison.
    EXPECT_EQ(TimeText::Read(Data().playerSaveData.lastTimeLogout), DateTime::Now());
    const std::string id = TimerCounterManager::instance().CreateNewTimer(DateTime::Now(), DateTime::Now().AddSeconds(100));
    TimerCounterManager::instance().AddToUpdate(id);
    GameHarness::AdvanceClock(60);
    engine::Application::SetFocus(true);
    EXPECT_TRUE(game.LoggedInOrder({"Aplication Focus False", "RefreshTimers", "Aplication Focus True"}));
    // Progress is the elapsed time minus the length: 60 - 100 = -40, negative while the timer
    // still has time to run.
    EXPECT_NEAR(TimerCounterManager::instance().GetTimer(id)->actualProgress, -40.0f, 0.01f);
}

TEST_F(GameManagerTest, PauseSavesOnceEvenBeforeTheAutosave) {
    StartLaterRun();
    game.StepSeconds(30);
    engine::Application::SetPause(true);
    EXPECT_EQ(SaveCount(), 1);
    EXPECT_TRUE(game.Logged("Aplication Pause True"));
    // Resuming writes nothing: the count stays at the one save made by the pause.
    engine::Application::SetPause(false);
    EXPECT_EQ(SaveCount(), 1);
    EXPECT_TRUE(game.Logged("Aplication Pause False"));
}

TEST_F(GameManagerTest, QuitSavesAndTheNextRunLoadsIt) {
    StartLaterRun();
    // The change exists only in memory, so finding 4242 after the restart proves that quitting
    // wrote it.
    Data().gems = 4242;
    game.Quit();
    // On quit the event is logged before the save, whereas on focus loss its line comes after the
    // save.
    EXPECT_TRUE(game.LoggedInOrder({"Aplication Quit", "Init saving ========", "saving final9"}));
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_TRUE(game.Logged("#Load Save : " + GameHarness::SaveFilePath(1)));
    EXPECT_EQ(Data().gems, 4242);
}

TEST_F(GameManagerTest, TimersKeepRunningWhileTheGameIsClosed) {
    StartLaterRun();
    const std::string id = TimerCounterManager::instance().CreateNewTimer(DateTime::Now(), DateTime::Now().AddSeconds(600));
    game.Quit();
    GameHarness::AdvanceClock(240);
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    TimerCounterManager& timers = TimerCounterManager::instance();
    ASSERT_NE(timers.GetTimer(id), nullptr);
    // This is the full length of the timer, not what remains: it still reads 600 after 240 s away.
    EXPECT_EQ(timers.GetSecondsFromTimer(id), 600);
    std::vector<float> elapsed;
    auto listener = std::make_shared<TimerListener>();
    listener->SetOneTikTimeAction([&](float s, float, const std::string&) { elapsed.push_back(s); });
    timers.AddListenerToTimer(listener, id);
    timers.AddToUpdate(id);
    game.Step();
    ASSERT_FALSE(elapsed.empty());
    // The very first tick must already contain the 240 s spent closed. As 240 is below 600, the
    // timer has not passed.
    EXPECT_NEAR(elapsed.front(), 240.0f, 1.0f);
    EXPECT_FALSE(timers.IsPass(id));
}

TEST_F(GameManagerTest, SkillsRecordTravelsThroughTheSettingsStore) {
    StartLaterRun();
    ASSERT_NE(GameManager::instance().skillsModel, nullptr);
    const auto& fresh = GameManager::instance().skillsModel->GetDataContainer().skillDatas;
    ASSERT_FALSE(fresh.empty());
    // The level is changed through the reference into the live record. The check after the restart
    // reads the first entry again, so it also relies on the order of the skills being kept.
    GameManager::instance().skillsModel->GetSkillData(fresh.front().specialItemType).level = 2;
    game.Quit();
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_EQ(GameManager::instance().skillsModel->GetDataContainer().skillDatas.front().level, 2);
}

// The start-up step of the calendar: one day at most per start, never beyond 30.
TEST_F(GameManagerTest, DailyRewardStepAtStart) {
    struct Case {
        const char* name;
        // How far back the last reward lies; a negative value puts it in the future, as if the
        // clock had been set back.
        double daysAway;
        int progress;
        bool firstRun;
        int expected;
    };
    // Half a day changes nothing, while a whole day or more in either direction adds exactly one.
    // The last row steps with no time away at all, because firstRun is set.
    const std::vector<Case> cases = {
        {"same day", 0.5, 4, false, 4},
        {"one day", 1.0, 4, false, 5},
        {"two days step once", 2.0, 4, false, 5},
        {"clock set back a day", -1.5, 4, false, 5},
        {"capped at 30", 3.0, 30, false, 30},
        {"first run adds its day", 0, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts the game anew, so the engine is reset first; otherwise state from the
        // previous row would leak into this one.
        engine::Runtime::Reset();
        EngineTest::SetUp();
        StartLaterRun([&](PlayerData& d) {
            d.dailyRewardsProgress = c.progress;
            d.firstRun = c.firstRun;
            d.playerSaveData.SetDailtRewardTime(DateTime::Now().AddDays(-c.daysAway));
        });
        EXPECT_EQ(Data().dailyRewardsProgress, c.expected);
        if (c.expected != c.progress) {
            // A step moves the reward time to the present, not one day forward: with two days away
            // it does not stay a day behind.
            EXPECT_EQ(Data().playerSaveData.GetDailtRewardTime(), DateTime::Now());
        }
    }
}

TEST_F(GameManagerTest, DailyRewardClockStepsEachDayWithoutTheCap) {
    StartLaterRun([](PlayerData& d) {
        d.dailyRewardsProgress = 30;
        // This is 1.5 s short of a full day, so the start leaves the 30 alone and the step happens
        // during play, where the count does go on to 31.
        d.playerSaveData.SetDailtRewardTime(DateTime::Now().AddSeconds(-86398.5));
    });
    EXPECT_EQ(Data().dailyRewardsProgress, 30);
    game.StepSeconds(1.1);
    EXPECT_EQ(Data().dailyRewardsProgress, 31);
    game.StepSeconds(2);
    // The step fell somewhere within the 1.1 s played before, so 2 to 3.1 s of the new day are
    // gone; the tolerance covers that spread.
    EXPECT_NEAR(GameManager::instance().SecondsToNextReward, 86400 - 2, 1.1);
    EXPECT_EQ(Data().dailyRewardsProgress, 31);
    // With at least 2 s already gone, skipping 86397 s leaves at most one second of the day, which
    // the next 1.1 s cover.
    GameHarness::AdvanceClock(86400 - 3);
    game.StepSeconds(1.1);
    EXPECT_EQ(Data().dailyRewardsProgress, 32);
}

TEST_F(GameManagerTest, DebugOptionsGiveExperienceMoneyAndGems) {
    StartLaterRun();
    const int money = Data().money, gems = Data().gems;
    ASSERT_TRUE(engine::DebugOptions::Invoke("GameManager", "AddMoney"));
    ASSERT_TRUE(engine::DebugOptions::Invoke("GameManager", "AddGems"));
    ASSERT_TRUE(engine::DebugOptions::Invoke("GameManager", "AddXP"));
    EXPECT_EQ(Data().money, money + 10000);
    EXPECT_EQ(Data().gems, gems + 1000);
    EXPECT_EQ(PlayerManager::instance().playerExp, 1000);
    // Exactly 1000 experience is enough for level 2: reaching the need counts, it does not have to
    // be exceeded.
    EXPECT_EQ(PlayerManager::instance().playerLvL, 2);
}

TEST_F(GameManagerTest, CheatsTeachRecipesOnlyOnAFirstRunWithCheatsOn) {
    StartLaterRun();
    RecipeData saw;
    saw.Id = "saw_recipe";
    CheatsGameData cheats;
    cheats.startRecipesCheat.recipes.push_back({2, &saw});
    GameManager& manager = GameManager::instance();
    // The manager now points at a local object, so the pointer is cleared at the end, before that
    // object goes out of scope.
    manager.cheatsGameData = &cheats;
    struct Case {
        bool enabled;
        bool firstRun;
        int expected;
    };
    for (const Case& c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 2}}) {
        cheats.cheatsSettings.enableCheats = c.enabled;
        Data().firstRun = c.firstRun;
        // Emptied for each row, so the count shows only what this call taught.
        EquipmentManager::instance().recipes.clear();
        manager.CheckGameCheats();
        EXPECT_EQ(EquipmentManager::instance().GetRecipeCount("saw_recipe"), c.expected);
    }
    manager.cheatsGameData = nullptr;
}

TEST_F(GameManagerTest, ExperienceLevelsFollowTheNeedTable) {
    EXPECT_EQ(PlayerManager::GetMaxXpForLvl(1), 1000);
    // The values fit a need that grows by 30% per level with the fraction dropped each time: 1000,
    // 1300, 1690, 2197 and so on to 10598. Rounding only at the end would give 10604.
    EXPECT_EQ(PlayerManager::GetMaxXpForLvl(4), 2197);
    EXPECT_EQ(PlayerManager::GetMaxXpForLvl(10), 10598);
    PlayerManager& player = PlayerManager::instance();
    // The needs add up: levels 1 to 3 take 1000 + 1300 + 1690 = 3990, and level 5 would start at
    // 6187, so 5000 is level 4. Taking 4500 away leaves 500, below the first need, and the level
    // falls back to 1.
    player.AddXP(5000);
    EXPECT_EQ(player.playerLvL, 4);
    player.AddXP(-4500);
    EXPECT_EQ(player.playerLvL, 1);
}

}  // namespace
