// The survivor's stats in the save and the catch-up of the time away, end to end through real
// save files: what a save writes, the offline losses with their floors, the start values when the
// tutorial is not finished or no time has passed, and a trained maximum already in place at load.
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "tests/game/player/SurvivorFixture.h"

namespace {

using engine::DateTime;
using testing_support::SurvivorTest;

class CatchUpTest : public SurvivorTest {
protected:
    // A save of these stats, logged out `away` seconds before the start.
    void StartAway(double away, float food, float energy, bool tutorialFinished = true,
                   const std::function<void(PlayerData&)>& edit = {}) {
        StartLaterRun([&](PlayerData& data) {
            data.HasFinishedTutorial = tutorialFinished;
            data.playerSaveData.hungerAmount = food;
            data.playerSaveData.energyAmount = energy;
            data.playerSaveData.healthAmount = 0.6f;
            data.playerSaveData.preparednessAmount = 0.7f;
            data.playerSaveData.lvl = 3;
            data.playerSaveData.exp = 2500;
            data.playerSaveData.SetLogoutTime(DateTime::Now().AddSeconds(-away));
            if (edit) edit(data);
        });
    }
};

TEST_F(CatchUpTest, TimeAwayCostsFoodAndEnergyDownToTheirFloors) {
    const float away = 10000;
    StartAway(away, 0.8f, 0.9f);
    const PlayerStats& rules = Rules();
    const auto expected = [away](float start, float rate, float floor) {
        return start < floor ? start : std::max(start - rate * away, floor);
    };
    EXPECT_NEAR(Player().GetHungerAmount(), expected(0.8f, rules.lossHungerRateOffline, rules.minHungerWhenOffline), 1e-3);
    EXPECT_NEAR(Player().GetEnergyAmount(), expected(0.9f, rules.lossEnergyRateOffline, rules.minEnergyWhenOffline), 1e-3);
    // Health and preparedness do not change with time away; level and experience come back.
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), 0.6f);
    EXPECT_FLOAT_EQ(Player().PreparednessAmount(), 0.7f);
    EXPECT_EQ(Player().playerLvL, 3);
    EXPECT_EQ(Player().playerExp, 2500);
    EXPECT_TRUE(game.Logged("Debug time 12/26/2026 09:00:00 ------ 12/26/2026 06:13:20  True"));
}

TEST_F(CatchUpTest, AStatAlreadyBelowItsFloorStaysWhereItWas) {
    StartAway(1e6, 0.1f, 0.05f);
    ASSERT_GT(Rules().minHungerWhenOffline, 0.1f);
    EXPECT_NEAR(Player().GetHungerAmount(), 0.1f, 1e-6);
    EXPECT_NEAR(Player().GetEnergyAmount(), 0.05f, 1e-6);
}

TEST_F(CatchUpTest, TwoHoursAwayLoseTwoHoursAtTheOfflineRates) {
    StartAway(7200, 0.8f, 0.9f);
    EXPECT_NEAR(Player().GetHungerAmount(), 0.8f - 7200 * Rules().lossHungerRateOffline, 1e-4);
    EXPECT_NEAR(Player().GetEnergyAmount(), 0.9f - 7200 * Rules().lossEnergyRateOffline, 1e-4);
}

TEST_F(CatchUpTest, StartValuesWhenTheLogoutTimeIsNotBeforeNow) {
    // The clock set back since the last save, and a save without a logout time.
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        StartAway(-3600, 0.2f, 0.2f, true, [stored](PlayerData& data) {
            if (!stored) data.playerSaveData.lastTimeLogout.clear();
        });
        EXPECT_FLOAT_EQ(Player().GetHungerAmount(), Rules().startHungerAmount);
        EXPECT_FLOAT_EQ(Player().GetEnergyAmount(), Rules().startEnergyAmount);
        EXPECT_FLOAT_EQ(Player().GetHealthAmount(), Rules().startHealthAmountFromRC);
        EXPECT_EQ(Player().playerLvL, 3);  // the level always comes from the save
        game.Kill();
    }
}

TEST_F(CatchUpTest, ATrainedMaximumIsInPlaceBeforeTheStatsAreRestored) {
    StartAway(1, 0.8f, 1.4f, true, [](PlayerData& data) {
        data.playerSaveData.upgrades = {{PLayerUpgradeEnum::Condition, 8, "t", false}};
    });
    ASSERT_GE(Player().GetMaxEnergyAmount(), 1.4f);
    EXPECT_NEAR(Player().GetEnergyAmount(), 1.4f, 1e-3);
}

TEST_F(CatchUpTest, ASaveWritesTheStatsTheLevelAndTheLogoutTime) {
    StartAway(60, 0.8f, 0.9f);
    Player().SetHunger(0.42f);
    Player().SetEnergy(0.33f);
    Player().AddXP(700);
    game.Restart();
    const PlayerData saved = game.ReadSave(game.NewestSaveIndex());
    EXPECT_FLOAT_EQ(saved.playerSaveData.hungerAmount, 0.42f);
    EXPECT_FLOAT_EQ(saved.playerSaveData.energyAmount, 0.33f);
    EXPECT_EQ(saved.playerSaveData.exp, 3200);
    EXPECT_EQ(saved.playerSaveData.lvl, 3);
    EXPECT_EQ(saved.playerSaveData.GetLogoutTime(), DateTime::Now());
    ASSERT_TRUE(game.RunUntilLoaded());
    EXPECT_NEAR(Player().GetHungerAmount(), 0.42f, 1e-3);
}

}  // namespace
