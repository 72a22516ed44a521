// Training upgrades: the trained values a fresh game and trained levels give, the dexterity
// listeners, the names, a training in progress kept across a save and a load, and a save written
// before a training was added keeping every level it holds.
#include <gtest/gtest.h>

#include <vector>

#include "game/frame/TimerCounterManager.h"
#include "game/player/IPlayerTrainingListener.h"
#include "game/player/IUpgradesListener.h"
#include "tests/game/player/SurvivorFixture.h"

namespace {

using testing_support::SurvivorTest;

// Keeps the values in the order they arrive, so a test can check how many times the listener was
// told as well as what it was told.
struct DexterityLog : IPlayerTrainingListener {
    std::vector<float> values;
    void OnDexterityTrain(float value) override { values.push_back(value); }
};

// Pairs each reported upgrade with the level passed along with it; the size of the list then
// counts the level gains since the log was added.
struct LevelLog : IUpgradesListener {
    std::vector<std::pair<PLayerUpgradeEnum, int>> levels;
    void OnLvLAdd(PLayerUpgradeEnum upgrade, int level) override { levels.emplace_back(upgrade, level); }
};

// Walks a training through start, level gain and finish by direct calls, without StartUpgrade and
// its timer, so no game time has to be stepped. The loop doesn't look at the top level, which lets
// a caller ask for more levels than exist.
void Train(UpgradesController& upgrades, PLayerUpgradeEnum upgrade, int levels) {
    for (int i = 0; i < levels; ++i) {
        upgrades.SetInUpgrade(upgrade);
        upgrades.AddLvL(upgrade);
        upgrades.WhenFinishUpgrade(upgrade);
    }
}

// The groups hold the gain of a single level, so a trained value is the sum of those reached: for
// 3 levels, group[0] + group[1] + group[2]. There is no bounds check, so levels must not exceed
// the size of the group; 0 gives 0.
float SumOfFirst(const UpgradesController& upgrades, PLayerUpgradeEnum upgrade, int levels) {
    float sum = 0;
    for (int i = 0; i < levels; ++i) sum += upgrades.GetSingleUpgrade(upgrade)->group[static_cast<size_t>(i)].lvlUpgradeValue;
    return sum;
}

TEST_F(SurvivorTest, AFreshGameIsUntrained) {
    StartShelter();
    UpgradesController& upgrades = Player().upgradesController;
    // Stops the test here if the list is short or empty, since the loop below would otherwise pass
    // without checking a training.
    ASSERT_EQ(upgrades.Order().size(), 8u);
    for (PLayerUpgradeEnum upgrade : upgrades.Order()) {
        EXPECT_EQ(upgrades.GetCurrentLvL(upgrade), 0);
        EXPECT_FLOAT_EQ(upgrades.GetUpgradeValue(upgrade), 0);
        EXPECT_FALSE(upgrades.GetUpgradeInfo(upgrade)->isUpgrade);
        // The group of the level trained next is the first one.
        EXPECT_EQ(upgrades.GetCurrentLvLUpgrade(upgrade), &upgrades.GetSingleUpgrade(upgrade)->group.front());
    }
    EXPECT_FLOAT_EQ(Player().GetMaxEnergyAmount(), 1);
    EXPECT_FLOAT_EQ(Player().GetMaxHealthAmount(), 1);
    EXPECT_EQ(Player().onHandUnlockSlotsCount, 1);
    EXPECT_FALSE(upgrades.IsAnyUpgradeInAction());
}

TEST_F(SurvivorTest, LevelsRaiseTheTrainedValuesAndTellTheirListeners) {
    StartShelter();
    UpgradesController& upgrades = Player().upgradesController;
    DexterityLog dexterity;
    LevelLog levels;
    // Both logs are added after the start, so they hold only what the trainings below cause.
    Player().ListenPlayerTraining(&dexterity);
    upgrades.AddListener(&levels);
    Train(upgrades, PLayerUpgradeEnum::Condition, 3);
    EXPECT_FLOAT_EQ(Player().GetMaxEnergyAmount(), 1 + SumOfFirst(upgrades, PLayerUpgradeEnum::Condition, 3));
    Train(upgrades, PLayerUpgradeEnum::Endurance, 1);
    EXPECT_FLOAT_EQ(Player().GetMaxHealthAmount(), 1 + SumOfFirst(upgrades, PLayerUpgradeEnum::Endurance, 1));
    EXPECT_TRUE(dexterity.values.empty());  // only dexterity tells the production rooms
    Train(upgrades, PLayerUpgradeEnum::Dexterity, 1);
    ASSERT_EQ(dexterity.values.size(), 1u);
    EXPECT_FLOAT_EQ(dexterity.values[0], Player().trainingDexterity);
    // Vigor of 1.0 opens a second hand cell; below it, one.
    Train(upgrades, PLayerUpgradeEnum::Vigor, 1);
    // The cast drops the fraction: a trained vigor of 0.5 would still give 1 + 0 = 1 cell, and 1.0
    // gives 1 + 1 = 2.
    EXPECT_EQ(Player().onHandUnlockSlotsCount, 1 + static_cast<int>(Player().trainingVigor));
    Train(upgrades, PLayerUpgradeEnum::Vigor, 1);
    EXPECT_EQ(Player().onHandUnlockSlotsCount, 2);
    // Three levels of condition, one of endurance, one of dexterity and two of vigor: 3 + 1 + 1 +
    // 2 = 7.
    EXPECT_EQ(levels.levels.size(), 7u);
    // The level reported is the one just reached, counted from 1, so the second vigor training
    // reports 2.
    EXPECT_EQ(levels.levels.back(), std::make_pair(PLayerUpgradeEnum::Vigor, 2));
    // At the top level a training gains nothing and tells nobody.
    const int max = upgrades.GetMaxLvL(PLayerUpgradeEnum::Luck);
    Train(upgrades, PLayerUpgradeEnum::Luck, max + 2);
    EXPECT_EQ(upgrades.GetCurrentLvL(PLayerUpgradeEnum::Luck), max);
    // Of the max + 2 trainings only max were logged; the two past the top added no entry.
    EXPECT_EQ(levels.levels.size(), 7u + static_cast<size_t>(max));
    // The log is a local of this test, so its pointer is withdrawn before it goes out of scope.
    upgrades.RemoveListener(&levels);
}

TEST_F(SurvivorTest, TrainingsHaveTheirNames) {
    const struct {
        int value;
        const char* name;
    } cases[] = {{0, "Fitness"}, {1, "Strength"}, {2, "Condition"}, {3, "Endurance"}, {4, "Agility"},
                 {5, "Speed"},   {6, "Dexterity"}, {7, "Luck"},     {8, "Default"},   {-1, "Default"}};
    // The cases are plain numbers cast to the enum, which allows -1, a value with no training
    // behind it, to be tried as well.
    for (const auto& c : cases)
        EXPECT_EQ(UpgradesController::GetUpgradeName(static_cast<PLayerUpgradeEnum>(c.value)), c.name) << c.value;
}

TEST_F(SurvivorTest, ATrainingInProgressOutlastsASaveAndALoad) {
    StartShelter();
    UpgradesController& upgrades = Player().upgradesController;
    Train(upgrades, PLayerUpgradeEnum::Strength, 2);
    // Unlike Train, this leaves the training unfinished, so there is a running one to carry over
    // the restart.
    upgrades.StartUpgrade(PLayerUpgradeEnum::Agility, 600);
    // A copy of the id, taken before the restart, to compare with the loaded one.
    const std::string timer = upgrades.GetUpgradeInfo(PLayerUpgradeEnum::Agility)->timerId;
    EXPECT_TRUE(upgrades.IsAnyUpgradeInAction());
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    // Fetched again, because the earlier reference belongs to the run before the restart.
    UpgradesController& loaded = Player().upgradesController;
    EXPECT_EQ(loaded.GetCurrentLvL(PLayerUpgradeEnum::Strength), 2);
    EXPECT_TRUE(loaded.GetUpgradeInfo(PLayerUpgradeEnum::Agility)->isUpgrade);
    EXPECT_EQ(loaded.GetUpgradeInfo(PLayerUpgradeEnum::Agility)->timerId, timer);
    // The id alone isn't enough: the timer behind it must still be running after the load.
    EXPECT_FALSE(TimerCounterManager::instance().IsPass(timer));
    EXPECT_FLOAT_EQ(Player().trainingStrength, SumOfFirst(loaded, PLayerUpgradeEnum::Strength, 2));
}

TEST_F(SurvivorTest, ASaveFromBeforeATrainingWasAddedKeepsItsLevels) {
    // Saved by a build that knew only three trainings.
    StartShelter({}, [](PlayerData& data) {
        // Each entry is upgrade, level, timer id and whether it is in progress. The three levels
        // differ, so one given to the wrong training would show.
        data.playerSaveData.upgrades = {{PLayerUpgradeEnum::Vigor, 2, "t-vigor", false},
                                        {PLayerUpgradeEnum::Strength, 1, "t-strength", true},
                                        {PLayerUpgradeEnum::Condition, 3, "t-condition", false}};
    });
    const UpgradesController& upgrades = Player().upgradesController;
    EXPECT_EQ(upgrades.GetCurrentLvL(PLayerUpgradeEnum::Vigor), 2);
    EXPECT_EQ(upgrades.GetCurrentLvL(PLayerUpgradeEnum::Strength), 1);
    EXPECT_TRUE(upgrades.GetUpgradeInfo(PLayerUpgradeEnum::Strength)->isUpgrade);
    EXPECT_EQ(upgrades.GetCurrentLvL(PLayerUpgradeEnum::Condition), 3);
    // A training absent from the save starts at level 0 and still gets a timer id of its own.
    EXPECT_EQ(upgrades.GetCurrentLvL(PLayerUpgradeEnum::Luck), 0);
    EXPECT_FALSE(upgrades.GetUpgradeInfo(PLayerUpgradeEnum::Luck)->timerId.empty());
    // The maxima already count the kept levels when the stats are restored.
    EXPECT_FLOAT_EQ(Player().GetMaxEnergyAmount(), 1 + SumOfFirst(upgrades, PLayerUpgradeEnum::Condition, 3));
    EXPECT_EQ(Player().onHandUnlockSlotsCount, 1 + static_cast<int>(Player().trainingVigor));
}

}  // namespace
