// What the player sees of an item use and a gain: the survivor's eating and drinking with their
// bars (a second use replacing the first, the drink's slower bar, the return to idle), and the
// fly-ins of gained items and coins.
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "game/frame/AddCashAnimator_UI.h"
#include "game/frame/AddToStorageAnimator_UI.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/ItemEffectsController.h"
#include "game/player/PlayerCurrency.h"
#include "tests/game/items/EquipmentScreenFixture.h"

namespace {

using testing_support::EquipmentScreenTest;

// Each test opens the equipment screen, uses or gains an item through the real hub, steps game
// time and reads the result back from the scene: the animation on the skeleton's first track, the
// position of a bar's fill, the hand sprite or the flying icons. Hunger and energy are set before
// the item is used, because the bars start from those values. The waits are summed against the
// effects' own timing, so a changed delay or fill speed in the controller changes what these
// checks see.
class UseEffectsTest : public EquipmentScreenTest {
protected:
    static ItemEffectsController& Effects() { return *Hub().itemEffectsController; }
    static std::string Animation() {
        engine::AnimationState* state = Effects().TargetSkeleton()->AnimationState();
        const engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }
    // The fill is a transform that slides between two positions, so its share is read back from x:
    // 0 at the empty end, 1 at the full end. With ends at -100 and 100, an x of -60 gives 40 / 200
    // = 0.2. The two ends must differ.
    static float Fill(const ItemEffect& bar) {
        const float x = bar.progressBarFillTransform->localPosition().x;
        return (x - bar.progressBarEmptyPos.x) / (bar.progressBarFullPos.x - bar.progressBarEmptyPos.x);
    }
};

TEST_F(UseEffectsTest, EatingPlaysItsAnimationBarAndFramesThenReturnsToIdle) {
    OpenScreen();
    Player().SetHunger(0.2f);
    Item("jerky")->UseItem(1, 1, true);
    EXPECT_EQ(Animation(), Effects().eatinhAnimation);
    EXPECT_TRUE(Effects().eatingEffect->IsShown());
    EXPECT_TRUE(Effects().HandSpriteShown());
    game.StepSeconds(0.2);
    EXPECT_EQ(Effects().HandSprite(), engine::Sprites::Get("effects/eat_0"));
    // The bar waits 1.4 s, then fills at 0.4 a second.
    game.StepSeconds(1.2);
    // Exactly 1.4 s have passed (0.2 + 1.2), so the bar still stands at the hunger set before the
    // meal.
    EXPECT_NEAR(Fill(*Effects().eatingEffect), 0.2f, 0.01);
    // At 0.4 a second, 1.25 s takes the bar about half of its way, enough to see it move without
    // waiting for the end.
    game.StepSeconds(1.25);
    EXPECT_GT(Fill(*Effects().eatingEffect), 0.2f);
    game.StepSeconds(3);
    EXPECT_EQ(Animation(), Effects().idleAnimation);
    EXPECT_FALSE(Effects().HandSpriteShown());
    EXPECT_FALSE(Effects().eatingEffect->IsShown());
}

TEST_F(UseEffectsTest, ASecondUseStopsTheFirstAndStartsFromItsOwnValue) {
    OpenScreen();
    Player().SetHunger(0.1f);
    Item("jerky")->UseItem(1, 1, true);
    game.StepSeconds(2);
    // The hunger is read between the two uses because the second bar must start from this value.
    // By now the first bar is only 0.6 s into its filling, about a quarter of the way.
    const float food = Player().GetHungerAmount();
    Item("jerky")->UseItem(1, 1, true);
    EXPECT_NEAR(Fill(*Effects().eatingEffect), food, 1e-4);
    // One second is shorter than the 1.4 s wait. If the first use's routine were still running, it
    // would move the bar during this time.
    game.StepSeconds(1);
    EXPECT_NEAR(Fill(*Effects().eatingEffect), food, 1e-4);  // its own wait before filling
}

TEST_F(UseEffectsTest, ADrinkFillsItsBarMoreSlowlyThanAnEatenEnergyItem) {
    OpenScreen();
    const auto* drink = dynamic_cast<const ItemEnergyRestoreData*>(Item("energy_drink"));
    const auto* bar = dynamic_cast<const ItemEnergyRestoreData*>(Item("energy_bar"));
    ASSERT_TRUE(drink && drink->animationData && bar && bar->animationData);
    ASSERT_EQ(drink->animationData->eatType, EatType::Drinking);
    ASSERT_EQ(bar->animationData->eatType, EatType::Eating);
    // Energy starts from zero so that the bar starts at its empty end, and dividing by the
    // target's position gives the share of the way covered, whatever amount each item restores.
    const auto progress = [this](const ItemEnergyRestoreData* item) {
        Player().SetEnergy(0);
        item->UseItem(1, 1, false);
        game.StepSeconds(1.4 + 0.5);
        const ItemEffect& effect = *Effects().energyEffect;
        const float target = (effect.progressBarFillTargetTransform->localPosition().x - effect.progressBarEmptyPos.x) /
                             (effect.progressBarFullPos.x - effect.progressBarEmptyPos.x);
        return Fill(effect) / target;
    };
    const float drunk = progress(drink);
    const float eaten = progress(bar);
    // Half a second of filling gives 0.4 * 0.5 = 0.2 for the drink and 0.7 * 0.5 = 0.35 for the
    // bar. The tolerance of 0.03 keeps the two ranges apart.
    EXPECT_NEAR(drunk, 0.4f * 0.5f, 0.03f);
    EXPECT_NEAR(eaten, 0.7f * 0.5f, 0.03f);
}

TEST_F(UseEffectsTest, TwoGainedItemsFlyTogetherUnderOneTopPanel) {
    OpenScreen();
    Screen().CloseEquipment();
    AddToStorageAnimator_UI& fly = *Hub().addToStorageAnimator_ui;
    Hub().AddToBackpack(Item("money"), 75, 1, false);
    const engine::Vector3 button = fly.travelPos->position();
    fly.AddTravelItem(Item("wood"), button + engine::Vector3{300, 300, 0});
    game.Step(3);
    // The money starts about 854 units from the button against 424 for the wood, and three frames
    // later, so it arrives last and the count checked below is its own.
    fly.AddTravelItem(Item("money"), button + engine::Vector3{300, 800, 0});
    game.Step();
    EXPECT_EQ(fly.movingTravelItems.size(), 2u);
    EXPECT_FALSE(fly.hideTopElem);
    ASSERT_TRUE(game.StepUntil([&fly] { return fly.movingTravelItems.empty(); }, 300));
    // The last to arrive was money: its count is the money held.
    EXPECT_EQ(fly.itemCountText->text, "x" + std::to_string(PlayerCurrency::Money()));
    EXPECT_TRUE(fly.isBumpAnimationPlay || fly.isOpenTopElement);
    ASSERT_TRUE(game.StepUntil([&fly] { return fly.openTopElementTimer <= 0; }, 300));
    EXPECT_EQ(fly.freetTravelItems.size(), 2u);  // spent icons back in the pool
}

TEST_F(UseEffectsTest, ASecondCoinFlyInWhileOneRunsIsIgnored) {
    OpenScreen();
    AddCashAnimator_UI& cash = *Hub().addCashAnimator_UI;
    cash.PlayAddCashAnimation({300, 700, 0});
    EXPECT_TRUE(cash.isAnimating);
    // The first start position is kept because an accepted second call would move it from x 300 to
    // x 600.
    const engine::Vector3 firstStart = cash.cashObjectsAnimations.front().startPosition;
    cash.PlayAddCashAnimation({600, 700, 0});
    EXPECT_EQ(cash.cashObjectsAnimations.front().startPosition, firstStart);
    EXPECT_EQ(cash.cashValueHolder->text, std::to_string(PlayerCurrency::Money()));
    ASSERT_TRUE(game.StepUntil([&cash] { return !cash.isAnimating; }, 600));
    EXPECT_FALSE(cash.animationTarget->gameObject()->activeSelf());
}

}  // namespace
