// The survivor's stats in the shelter: the once-a-second tick with its preparedness rules, the
// low-stats alarm and the death it leads to, the 0.3 floor of the first expedition, the clamping
// setters, item use, damage through armour, the travel drop, and the HUD's numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/persistence/SettingsStore.h"
#include "engine/sdk/Analytics.h"
#include "game/frame/data/ItemKinds.h"
#include "game/player/DeathPanel_UI.h"
#include "game/quests/ExpeditionTutorial.h"
#include "tests/game/player/SurvivorFixture.h"

namespace {

using testing_support::SurvivorTest;

TEST_F(SurvivorTest, TenMinutesInTheShelterCostFoodAndEnergyAtTheOnlineRates) {
    StartShelter({0.8f, 0.9f, 1, 1});
    const float food = Player().GetHungerAmount();
    const float energy = Player().GetEnergyAmount();
    game.StepSeconds(600);
    // One tick a second; the part of a frame past the second is dropped, so a few ticks fewer.
    const float ticks = (food - Player().GetHungerAmount()) / Rules().lossHungerRateOnline;
    EXPECT_GE(ticks, 585.0f);
    EXPECT_LE(ticks, 600.5f);
    EXPECT_NEAR(energy - Player().GetEnergyAmount(), ticks * Rules().lossEnergyRateOnline, 1e-4);
    // Both above the regeneration threshold: preparedness stays full and nothing sounds.
    EXPECT_FLOAT_EQ(Player().PreparednessAmount(), 1);
    EXPECT_FALSE(Player().isLowStatsSoundPlaying);
}

TEST_F(SurvivorTest, PreparednessFallsWithAnEmptyStatAndRisesWhenAllThreeAreFed) {
    struct Case {
        float food, energy, health;
        float change;  // per tick, in lossPreparednessRate
        bool alarm;
    };
    const Case cases[] = {
        {0, 0.5f, 1, -1, true},        // starving: the alarm starts
        {0.5f, 0, 1, -1, true},        // exhausted
        {0.2f, 0.5f, 1, 0, true},      // between empty and the threshold: no change, the alarm stays
        {0.5f, 0.5f, 0.2f, 0, true},   // health only gates the recovery
        {0.5f, 0.5f, 0.5f, +1, false},  // all three fed: it recovers and the alarm stops
    };
    StartShelter();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.food << " " << c.energy << " " << c.health);
        Player().SetHunger(c.food);
        Player().SetEnergy(c.energy);
        Player().SetHealth(c.health);
        Player().SetPreparedness(0.5f);
        Player().statsTimer = 0.99f;
        game.Step();
        // The tick changed food and energy a little; preparedness by one rate, or not at all.
        EXPECT_NEAR(Player().PreparednessAmount(), 0.5f + c.change * Rules().lossPreparednessRate, 1e-6);
        EXPECT_EQ(Player().isLowStatsSoundPlaying, c.alarm);
    }
}

TEST_F(SurvivorTest, TheAlarmStartsOnceAndStopsOnceAndTheHudPulses) {
    StartShelter();
    Player().SetHunger(0);
    game.StepSeconds(3.2);
    EXPECT_TRUE(Player().isLowStatsSoundPlaying);
    EXPECT_TRUE(Hud().animAvatarPrepardnes);
    EXPECT_EQ(Hud().preparednessText->color, Hud().targetRedColor);
    Player().AddFood(1);
    game.StepSeconds(1.1);
    EXPECT_FALSE(Player().isLowStatsSoundPlaying);
    EXPECT_FALSE(Hud().animAvatarPrepardnes);
    EXPECT_EQ(Hud().preparednessText->color, Hud().prepardnesTextColor);
}

TEST_F(SurvivorTest, EmptyPreparednessKillsAtOnceAndOpensTheDeathPanel) {
    engine::Analytics::SetConsent(true);
    StartShelter({0, 0, 1, 0.0105f});
    const int deaths = Data().deathsCount;
    game.StepSeconds(1.2);
    EXPECT_TRUE(Data().isDead);
    EXPECT_TRUE(Player().isDeathInit);
    EXPECT_EQ(Data().deathsCount, deaths + 1);
    EXPECT_TRUE(GameManager::instance().deathPanel_UI->IsOpen());
    // A dead survivor's further ticks start no second death.
    game.StepSeconds(3);
    EXPECT_EQ(Data().deathsCount, deaths + 1);
}

TEST_F(SurvivorTest, DuringTheFirstExpeditionNoStatFallsBelowPointThreeAndNobodyDies) {
    StartShelter();
    // As while the first expedition is played: neither its finish stored nor the run marked.
    engine::SettingsStore::SetInt(ExpeditionTutorial::TutorialKey, 0);
    Data().HasFinishedTutorial = false;
    Player().SetHunger(0);
    Player().SetEnergy(-5);
    Player().SetPreparedness(0);
    EXPECT_FLOAT_EQ(Player().GetHungerAmount(), 0.3f);
    EXPECT_FLOAT_EQ(Player().GetEnergyAmount(), 0.3f);
    EXPECT_FLOAT_EQ(Player().PreparednessAmount(), 0.3f);
    game.StepSeconds(20);
    EXPECT_FLOAT_EQ(Player().GetHungerAmount(), 0.3f);
    EXPECT_FALSE(Player().isLowStatsSoundPlaying);
    EXPECT_FALSE(Data().isDead);
    // The floor goes the moment the first expedition's finish is stored, in the same run, before
    // any start has marked the run.
    engine::SettingsStore::SetInt(ExpeditionTutorial::TutorialKey, 1);
    Player().SetHunger(0);
    Player().SetHealth(0.1f);
    EXPECT_FLOAT_EQ(Player().GetHungerAmount(), 0);
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), 0.1f);
}

TEST_F(SurvivorTest, ALongFrameRunsOneTickAndTheCountStartsAgain) {
    StartShelter();
    const float food = Player().GetHungerAmount();
    Player().statsTimer = 0;
    game.Step(1, 1.7);
    EXPECT_NEAR(food - Player().GetHungerAmount(), Rules().lossHungerRateOnline, 1e-7);
    EXPECT_FLOAT_EQ(Player().statsTimer, 0);
}

TEST_F(SurvivorTest, SettersClampToTheTrainedMaxima) {
    StartShelter();
    Player().trainingCondition = 0.5f;
    Player().SetEnergy(2);
    EXPECT_FLOAT_EQ(Player().GetEnergyAmount(), 1.5f);
    Player().SetEnergy(0.2f);
    Player().SetPercentEnergyAmount(1);
    EXPECT_FLOAT_EQ(Player().GetEnergyAmount(), 1.5f);
    EXPECT_TRUE(Player().IsEnergyFull());
    Player().SetHunger(7);
    EXPECT_FLOAT_EQ(Player().GetHungerAmount(), 1);
    Player().SetHealth(3);
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), Player().GetMaxHealthAmount());
}

TEST_F(SurvivorTest, SpoiledFoodStillFeedsButHurtsAndAWeakDrinkGivesItsShare) {
    StartShelter({0.3f, 0.3f, 0.8f, 1});
    const auto* bread = dynamic_cast<const ItemFoodRestoreData*>(Item("bread"));
    ASSERT_TRUE(bread);
    ASSERT_GT(bread->loseHpWhenSpoiledAmount, 0);
    bread->UseItem(0.25f, 1, false);
    // (The second away before the start cost a trace of food and energy.)
    EXPECT_NEAR(Player().GetHungerAmount(), 0.3f + bread->foodRestoreAmount, 1e-3);
    EXPECT_NEAR(Player().GetHealthAmount(), 0.8f - bread->loseHpWhenSpoiledAmount, 1e-5);
    const auto* drink = dynamic_cast<const ItemEnergyRestoreData*>(Item("energy_drink"));
    ASSERT_TRUE(drink);
    drink->UseItem(0.25f, 1, false);
    EXPECT_NEAR(Player().GetEnergyAmount(), 0.3f + 0.25f * drink->energyRestoreAmount, 1e-3);
    const auto* medicine = dynamic_cast<const ItemHealthRestoreData*>(Item("bandage"));
    ASSERT_TRUE(medicine);
    const float health = Player().GetHealthAmount();
    medicine->UseItem(1, 1, false);
    EXPECT_NEAR(Player().GetHealthAmount(), std::min(health + medicine->healthRestoreAmount, 1.0f), 1e-5);
}

TEST_F(SurvivorTest, ArmourTakesItsShareOfTheDamage) {
    StartShelter();
    const ItemData* pushedOut = nullptr;
    float pushedCondition = 1;
    int pushedCount = 0;
    Hub().AddToOnHand(Item("riot_gear"), 1, 1, pushedOut, pushedCondition, pushedCount);
    Player().RefreshArmorInfo();
    ASSERT_FLOAT_EQ(Player().reduceDmgValue, 0.25f);
    EXPECT_NEAR(Player().ConsumeHealth(0.4f, nullptr, false), 1 - 0.3f, 1e-6);
    EXPECT_EQ(HudText("HealthBar", "Actual"), "70");
    EXPECT_FLOAT_EQ(Player().ConsumeHealth(5, nullptr, true), 0);
}

TEST_F(SurvivorTest, TravelLowersEnergyLessWithAgilityAndFoodInFull) {
    StartShelter({0.8f, 0.9f, 1, 1});
    Player().trainingAgility = 0.5f;
    Player().StartCoroutine(Player().DropStatsOverTime(2, 0.4f, 0.3f));
    game.StepSeconds(1);
    EXPECT_NEAR(Player().GetEnergyAmount(), 0.9f - 0.1f, 0.01);
    game.StepSeconds(1.2);
    // Less the two stat ticks of those seconds.
    EXPECT_NEAR(Player().GetEnergyAmount(), 0.7f, 1e-3);
    EXPECT_NEAR(Player().GetHungerAmount(), 0.5f, 1e-3);
}

TEST_F(SurvivorTest, TheHudShowsWholeHundredthsAndTheTrainedMaximum) {
    StartShelter({0.555f, 0.9f, 1, 0.999f});
    Player().trainingCondition = 0.45f;
    Player().SetEnergy(1.2f);
    Player().SetPreparedness(0.999f);
    Player().UpdatePlayerStatsDisplay();
    EXPECT_EQ(HudText("HungerBar", "Actual"), "55");
    EXPECT_EQ(HudText("EnergyBar", "Actual"), "120");
    EXPECT_EQ(HudText("EnergyBar", "Max"), "145");
    EXPECT_EQ(game.TextAt("PlayerHUD/Top/Preparedness/Value"), "99%");
    EXPECT_EQ(game.TextAt("PlayerHUD/Top/Avatar/LevelBadge/Level"), std::to_string(Player().playerLvL));
}

TEST_F(SurvivorTest, BarColoursChangeAtAThirdAndTwoThirds) {
    StartShelter();
    Player_UI& hud = Hud();
    const struct {
        float fraction;
        engine::Color expected;
    } cases[] = {{0.3299f, hud.small}, {0.33f, hud.medium}, {0.6599f, hud.medium}, {0.66f, hud.height}, {1, hud.height}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(hud.GetPercentColor(c.fraction), c.expected);
        hud.SetHungerBar(c.fraction);
        EXPECT_EQ(hud.hungerTargetColor, c.expected);
        EXPECT_FLOAT_EQ(hud.hungerFillImage->fillAmount, c.fraction);
    }
    EXPECT_EQ(Player_UI::TimerText(90061), "25:01:01");
    EXPECT_EQ(Player_UI::TimerText(59.9), "00:00:59");
}

}  // namespace
