// Buffable attributes and timed buffs: the offset a buff keeps through writes, the modifier kinds,
// a buff ending only what it still holds (a short buff no longer ends a long one), buffed stats
// kept within their ranges, and a buffed endurance raising the maximum health while it lasts.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/frame/data/ItemKinds.h"
#include "game/player/AttributesSet.h"
#include "game/player/GameBuffsSystem.h"
#include "tests/game/player/SurvivorFixture.h"
#include "tests/support/EngineTest.h"

namespace {

using GameBuffs::PlayerAttributes::AttributeData;
using GameBuffs::PlayerAttributes::HungerAmount;
using testing_support::SurvivorTest;

// Makes a buff with a single modifier. The attribute is picked by its full name, so "HealthAmount"
// becomes "GameBuffs.PlayerAttributes.HealthAmount".
BuffEffectBase Buff(const std::string& kind, float value, AttributeModifierType type, int64_t seconds) {
    BuffEffectBase buff;
    buff.AttributeModifierInfos.push_back({"GameBuffs.PlayerAttributes." + kind, value, type});
    buff.DurationInSeconds = seconds;
    return buff;
}

// These tests build their attributes directly and need no survivor or shelter, only the engine.
class AttributeTest : public testing_support::EngineTest {};

TEST_F(AttributeTest, AWriteWhileBuffedMovesTheBaseByTheSameStep) {
    HungerAmount food(0.5f);
    ASSERT_TRUE(food.Modify(AttributeModifierType::Addition, 0.2f));
    EXPECT_FLOAT_EQ(food.Get(), 0.7f);
    // The write goes from 0.7 to 0.699, a step of -0.001, and the base takes the same step from
    // 0.5 to 0.499. Without that, Reset would go back to 0.5 and undo the loss; with the whole
    // 0.699 written to the base, the buff would become permanent.
    food.Set(food.Get() - 0.001f);
    EXPECT_FLOAT_EQ(food.Get(), 0.699f);
    EXPECT_FLOAT_EQ(food.BaseAmount, 0.499f);
    food.Reset();
    EXPECT_FLOAT_EQ(food.Get(), 0.499f);
}

TEST_F(AttributeTest, ModifierKindsWorkFromTheBaseAndZeroIsRefused) {
    const struct {
        AttributeModifierType type;
        float value;
        float expected;
    } cases[] = {{AttributeModifierType::Addition, 0.5f, 2.5f},
                 {AttributeModifierType::Multiplication, 1.5f, 3},
                 {AttributeModifierType::Division, 4, 0.5f},
                 {AttributeModifierType::Override, 0.25f, 0.25f}};
    // From a base of 2 the kinds give 2 + 0.5 = 2.5, 2 * 1.5 = 3 and 2 / 4 = 0.5, while Override
    // ignores the base and gives 0.25.
    for (const auto& c : cases) {
        HungerAmount attribute(2);
        attribute.Modify(c.type, c.value);
        EXPECT_FLOAT_EQ(attribute.Get(), c.expected) << static_cast<int>(c.type);
        // A second buff replaces the first; they do not stack.
        attribute.Modify(c.type, c.value);
        // Worked from the buffed value instead of the base, the second pass would give 3, 4.5 and
        // 0.125. Override gives 0.25 either way.
        EXPECT_FLOAT_EQ(attribute.Get(), c.expected);
    }
    HungerAmount untouched(2);
    // A refused modifier returns false, logs the error and leaves BuffedAmount empty, so the
    // attribute does not count as buffed.
    EXPECT_FALSE(untouched.Modify(AttributeModifierType::Addition, 0));
    EXPECT_FALSE(untouched.BuffedAmount.has_value());
    EXPECT_TRUE(engine::Debug::Contains("Buff modifier value cannot be 0!"));
}

TEST_F(SurvivorTest, EachBuffEndsOnItsOwnTime) {
    StartShelter({0.5f, 0.5f, 0.5f, 1});
    GameBuffs::Systems::GameBuffsSystem& buffs = *Player().BuffsSystem;
    buffs.ApplyBuffToPlayer(Buff("HealthAmount", 0.1f, AttributeModifierType::Addition, 60));
    game.StepSeconds(10);
    buffs.ApplyBuffToPlayer(Buff("EnergyAmount", 0.2f, AttributeModifierType::Addition, 300));
    EXPECT_EQ(buffs.RunningBuffsCount(), 2);
    // Now 61 s into the 60 s buff but only 51 s into the 300 s one, so just the first may have
    // ended.
    game.StepSeconds(51);
    EXPECT_TRUE(engine::Debug::Contains("Buff expired."));
    EXPECT_NEAR(Player().GetHealthAmount(), 0.5f, 1e-5);
    EXPECT_TRUE(Player().PlayerMainStatsSet->GetEnergyAmount()->BuffedAmount.has_value());
    // Brings the second buff to 51 + 250 = 301 s, just past its end.
    game.StepSeconds(250);
    EXPECT_FALSE(Player().PlayerMainStatsSet->GetEnergyAmount()->BuffedAmount.has_value());
    EXPECT_EQ(buffs.RunningBuffsCount(), 0);
}

TEST_F(SurvivorTest, ALaterBuffOnTheSameStatKeepsItUntilItsOwnEnd) {
    StartShelter({0.5f, 0.5f, 0.5f, 1});
    GameBuffs::Systems::GameBuffsSystem& buffs = *Player().BuffsSystem;
    buffs.ApplyBuffToPlayer(Buff("HealthAmount", 0.1f, AttributeModifierType::Addition, 60));
    game.StepSeconds(10);
    buffs.ApplyBuffToPlayer(Buff("HealthAmount", 0.3f, AttributeModifierType::Addition, 300));
    // 0.5 + 0.3, worked from the base. Added to the value already buffed to 0.6 it would be 0.9.
    EXPECT_NEAR(Player().GetHealthAmount(), 0.8f, 1e-5);
    // 65 s after the first buff began, its 60 s are over, but the value on the stat is now the
    // second buff's. Ending the first must not clear it.
    game.StepSeconds(55);
    EXPECT_NEAR(Player().GetHealthAmount(), 0.8f, 1e-5);
    // The second buff is 55 + 250 = 305 s old here, and the stat falls back to its untouched base.
    game.StepSeconds(250);
    EXPECT_NEAR(Player().GetHealthAmount(), 0.5f, 1e-5);
}

TEST_F(SurvivorTest, ABuffNeverTakesAStatOutOfItsRange) {
    StartShelter({0.95f, 0.05f, 1, 1});
    GameBuffs::Systems::GameBuffsSystem& buffs = *Player().BuffsSystem;
    buffs.ApplyBuffToPlayer(Buff("HungerAmount", 0.2f, AttributeModifierType::Addition, 60));
    // 0.95 + 0.2 would be 1.15, which is held at 1.
    EXPECT_FLOAT_EQ(Player().GetHungerAmount(), 1);
    buffs.ApplyBuffToPlayer(Buff("EnergyAmount", 0.01f, AttributeModifierType::Multiplication, 60));
    EXPECT_GE(Player().GetEnergyAmount(), 0);
    buffs.ApplyBuffToPlayer(Buff("EnergyAmount", -1, AttributeModifierType::Addition, 60));
    // 0.05 - 1 would be well below zero, which is held at 0.
    EXPECT_FLOAT_EQ(Player().GetEnergyAmount(), 0);
    // The tick's losses come off the buffed value and off the base alike; the base is kept.
    game.StepSeconds(70);
    // The 60 s buff is over, so this reads the base: 0.95 less 70 s of losses, most of them taken
    // while buffed. The tolerance is two seconds' worth of loss, for where the ticks fall.
    EXPECT_NEAR(Player().GetHungerAmount(), 0.95f - 70 * Rules().lossHungerRateOnline, 2 * Rules().lossHungerRateOnline);
}

TEST_F(SurvivorTest, ATrainedEnduranceBuffRaisesMaximumHealthWhileItLasts) {
    StartShelter({0.8f, 0.8f, 1, 1});
    Player().BuffsSystem->ApplyBuffToPlayer(Buff("TrainingEndurance", 0.2f, AttributeModifierType::Addition, 30));
    // The buffed endurance of 0.2 is added to the ordinary maximum of 1.
    EXPECT_FLOAT_EQ(Player().GetMaxHealthAmount(), 1.2f);
    Player().AddHealth(1);
    // Adding 1 to the health would pass the raised maximum, so it stops at 1.2. That leaves 0.2 to
    // be cut off when the buff ends.
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), 1.2f);
    game.StepSeconds(31);
    EXPECT_FLOAT_EQ(Player().GetMaxHealthAmount(), 1);
    // What lay above the old maximum is not kept once the buff is gone.
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), 1);
    EXPECT_TRUE(engine::Debug::Contains("Training changed: 0.2"));
}

TEST_F(SurvivorTest, OnlyEatenFoodAppliesItsBuff) {
    StartShelter({0.3f, 0.3f, 0.5f, 1});
    const auto* meat = dynamic_cast<const ItemFoodRestoreData*>(Item("roasted_meat"));
    // Stops here if the item is not a food or carries no buff, since the checks below would then
    // prove nothing.
    ASSERT_TRUE(meat && meat->BasicBuffEffect());
    meat->UseItem(1, 1, false);
    // Looks at whether a buffed value is present, not at its size, so the food's numbers can
    // change without breaking the test.
    EXPECT_TRUE(Player().PlayerMainStatsSet->GetHealthAmount()->BuffedAmount.has_value());
    EXPECT_EQ(Player().BuffsSystem->RunningBuffsCount(), 1);
}

}  // namespace
