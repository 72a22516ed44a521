// Level and experience: the requirement curve in single precision (with no wrap at high levels),
// the level computed from scratch, the free loot extension switched off, and the level-up panel:
// loaded on first use, rooms or a reward, each shown level paid once, and level-ups that arrive
// while the panel loads or is on show waiting their turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/runtime/GameObject.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/ItemKinds.h"
#include "game/player/Levelup_UI.h"
#include "game/player/RoomLevelupElement_UI.h"
#include "game/player/PlayerCurrency.h"
#include "game/player/PlayerStatsDetails_UI.h"
#include "tests/game/player/SurvivorFixture.h"

namespace {

using testing_support::SurvivorTest;

// Checks the path from experience to level to reward. The curve tests call PlayerManager's static
// function directly; the others start a shelter and change the survivor through AddXP or
// DisplayLevelupPanel. Experience is one running total from which level and remaining need follow,
// so tests reset playerExp before adding to it. Panel tests ask for a level, step frames until the
// panel shows, confirm, then compare PlayerCurrency with the balance read beforehand. Levels with
// or without rooms are looked up in the game data, so changed room data does not break them.
TEST(ExperienceCurve, RequirementsFollowTheTableAndNeverWrap) {
    const int64_t table[] = {1000, 1300, 1690, 2197, 2856, 3712, 4825, 6272, 8153, 10598};
    // Each requirement is the previous one times 1.3, cut to a whole number before the next step:
    // 4825 gives 6272, then 8153. Computing 1000 * 1.3^7 in one go would give 6274 for level 8 and
    // fail here.
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(PlayerManager::GetMaxXpForLvl(level), table[level - 1]) << level;
    // Levels below 1 get the requirement of level 1.
    EXPECT_EQ(PlayerManager::GetMaxXpForLvl(0), 1000);
    EXPECT_EQ(PlayerManager::GetMaxXpForLvl(-3), 1000);
    // Past level 51 the sum of requirements leaves 32 bits: it keeps growing, and stays bounded.
    int64_t previous = 0;
    for (int level = 40; level <= 200; ++level) {
        const int64_t need = PlayerManager::GetMaxXpForLvl(level);
        // Equal neighbours are accepted because the curve is bounded and may flatten; a wrapped
        // value would show up as a drop.
        EXPECT_GE(need, previous) << level;
        previous = need;
    }
    EXPECT_GT(PlayerManager::GetMaxXpForLvl(80), int64_t{std::numeric_limits<int32_t>::max()});
    // Even the largest level must return a need small enough that a thousand such needs still add
    // up within 64 bits.
    EXPECT_LT(PlayerManager::GetMaxXpForLvl(std::numeric_limits<int>::max()), std::numeric_limits<int64_t>::max() / 1000);
}

TEST_F(SurvivorTest, TheLevelComesFromTheWholeExperienceAndCanFall) {
    StartShelter();
    PlayerManager& player = Player();
    player.playerExp = 0;
    const struct {
        int64_t exp;
        int level;
    } cases[] = {{999, 1}, {1000, 2}, {2299, 2}, {2300, 3}, {5000, 4}, {42603, 11}};
    // Thresholds are running sums of the requirements: 1000 reaches level 2, 1000 + 1300 = 2300
    // level 3, and all ten table entries add up to 42603, level 11. The pairs 999/1000 and
    // 2299/2300 check that reaching the exact sum already counts.
    for (const auto& c : cases) {
        // Adds just the difference, so the total lands on c.exp whatever the previous case left.
        player.AddXP(c.exp - player.playerExp);
        EXPECT_EQ(player.playerLvL, c.level) << c.exp;
    }
    // A negative amount: the total drops from 42603 to 5000, which lies between 3990 and 6187, so
    // the level falls back to 4.
    player.AddXP(5000 - player.playerExp);
    // GetXp is what is still missing to the next level, here 1187, not what has been gained within
    // this one.
    EXPECT_EQ(player.GetXp(), 6187 - 5000);
    // Far beyond 32 bits of experience the level is still right.
    player.AddXP(int64_t{1} << 40);
    EXPECT_GT(player.playerLvL, 60);
    EXPECT_GE(player.GetXp(), 0);
    player.AddXP(-player.playerExp);
    EXPECT_EQ(player.playerLvL, 1);
}

TEST_F(SurvivorTest, TheFreeLootExtensionEndsForGoodAtItsLevel) {
    StartShelter();
    ASSERT_TRUE(Data().isWithoutRewardedAdOn);
    const int level = GameSettings::Instance()->playerLevelToSwitchOffWithoutAdsOption;
    Player().playerExp = 0;
    // Exactly the need of level 1, so the survivor is now level 2; the next check holds whether or
    // not the configured level is already reached.
    Player().AddXP(PlayerManager::GetMaxXpForLvl(1));
    EXPECT_EQ(Data().isWithoutRewardedAdOn, Player().playerLvL < level);
    // The total of 101000 means level 14, so this test needs
    // playerLevelToSwitchOffWithoutAdsOption to be 14 or lower.
    Player().AddXP(100000);
    EXPECT_FALSE(Data().isWithoutRewardedAdOn);
    // Back to level 1, below the limit again, yet the flag must not come back on.
    Player().AddXP(-Player().playerExp);
    EXPECT_FALSE(Data().isWithoutRewardedAdOn);
}

class LevelupPanelTest : public SurvivorTest {
protected:
    Levelup_UI* Panel() const { return Player().levelup_UI_Referencess.get(); }
    // Panel() is null until the asset has loaded, so it is tested before IsShown; the wait gives
    // up after 30 frames.
    bool WaitForPanel() {
        return game.StepUntil([this] { return Panel() && Panel()->IsShown(); }, 30);
    }
    // Gives -1 when levels 2 to 59 all unlock rooms; callers assert a positive result before using
    // it.
    int RoomlessLevel() const {
        for (int level = 2; level < 60; ++level)
            if (GameDataManager::instance().GetSheltersForPlayerLvl(level).empty()) return level;
        return -1;
    }
    int LevelWithRooms() const {
        for (int level = 2; level < 60; ++level)
            if (!GameDataManager::instance().GetSheltersForPlayerLvl(level).empty()) return level;
        return -1;
    }
};

TEST_F(LevelupPanelTest, ALevelWithoutRoomsPaysItsRewardOnceOnConfirm) {
    StartShelter();
    const int level = RoomlessLevel();
    ASSERT_GT(level, 0);
    // Set apart from the level on display, because the reward is computed from playerLvL: the
    // start value plus five times the per-level amount.
    Player().playerLvL = 5;
    Player().DisplayLevelupPanel(level);
    EXPECT_EQ(Panel(), nullptr);  // the asset loads over later frames
    ASSERT_TRUE(WaitForPanel());
    EXPECT_FALSE(Panel()->newRooms);
    EXPECT_EQ(Panel()->money, Rules().startMoneyValue + 5 * Rules().addToMoneyPerLvlValue);
    EXPECT_EQ(Panel()->roomsContainer->childCount(), 2);
    const int money = PlayerCurrency::Money();
    const int gems = PlayerCurrency::Gems();
    Panel()->OnConfirmClick();
    // The second click finds the reward already paid; the balances below allow for one payment
    // only.
    Panel()->OnConfirmClick();
    EXPECT_EQ(PlayerCurrency::Money(), money + Panel()->money);
    EXPECT_EQ(PlayerCurrency::Gems(), gems + Panel()->premium);
    EXPECT_FALSE(Panel()->IsShown());
    game.StepSeconds(3);
    // The label shows the level passed to DisplayLevelupPanel, not playerLvL.
    EXPECT_EQ(Panel()->actualLvl->text, std::to_string(level));
}

TEST_F(LevelupPanelTest, ALevelThatUnlocksRoomsShowsThemAndPaysNothing) {
    StartShelter();
    const int level = LevelWithRooms();
    ASSERT_GT(level, 0);
    Player().DisplayLevelupPanel(level);
    ASSERT_TRUE(WaitForPanel());
    EXPECT_TRUE(Panel()->newRooms);
    const size_t rooms = GameDataManager::instance().GetSheltersForPlayerLvl(level).size();
    game.Step();  // the elements of the destroyed children go at the end of the frame
    EXPECT_EQ(Panel()->roomsContainer->childCount(), static_cast<int>(rooms));
    // Each room shows its name and a picture (its own, or the general one while it has none).
    for (int i = 0; i < Panel()->roomsContainer->childCount(); ++i) {
        auto* element = Panel()->roomsContainer->GetChild(i)->GetComponent<RoomLevelupElement_UI>();
        ASSERT_NE(element, nullptr);
        EXPECT_FALSE(element->shelterNameHolder->text.empty());
        EXPECT_NE(element->shelterIcon->sprite, nullptr);
    }
    const int money = PlayerCurrency::Money();
    Panel()->OnConfirmClick();
    EXPECT_EQ(PlayerCurrency::Money(), money);
}

TEST_F(LevelupPanelTest, LevelUpsDuringTheLoadAndOnShowAreEachShownAndPaid) {
    StartShelter();
    const int level = RoomlessLevel();
    ASSERT_GT(level, 0);
    Player().DisplayLevelupPanel(level);
    Player().DisplayLevelupPanel(level);  // while the first load runs: waits, not lost
    ASSERT_TRUE(WaitForPanel());
    // The first request has left the queue for the panel, so just the second one is waiting.
    EXPECT_EQ(Player().pendingLevelups.size(), 1u);
    const int money = PlayerCurrency::Money();
    // Read before confirming, since the same panel is filled again for the next level. playerLvL
    // does not change in between, so both rewards are equal.
    const int reward = Panel()->money;
    Panel()->OnConfirmClick();
    game.Step();
    EXPECT_TRUE(Panel()->IsShown());  // the second level, next
    Panel()->OnConfirmClick();
    EXPECT_EQ(PlayerCurrency::Money(), money + 2 * reward);
    EXPECT_TRUE(Player().pendingLevelups.empty());
    EXPECT_FALSE(Panel()->IsShown());
}

TEST_F(SurvivorTest, TheDetailsPanelShowsTheLevelTheWeaponAndTheThreeNumbers) {
    StartShelter();
    Player().playerExp = 0;
    Player().AddXP(1500);
    const ItemData* pushedOut = nullptr;
    float pushedCondition = 1;
    int pushedCount = 0;
    Hub().AddToOnHand(Item("revolver"), 1, 1, pushedOut, pushedCondition, pushedCount);
    Hub().AddToOnHand(Item("riot_gear"), 1, 1, pushedOut, pushedCondition, pushedCount);
    Player().RefreshArmorInfo();
    PlayerStatsDetails_UI& details = *Player().playerStatsDetails_UI;
    Hud().OpenPlayerDetails();
    EXPECT_TRUE(details.IsOpen());
    EXPECT_EQ(details.lvlText->text, "Level 2");
    // 1500 experience is 500 into level 2, whose need is 1300. The bar is one minus the missing
    // share, 800 / 1300, so about 0.385.
    EXPECT_NEAR(details.progressExpBar->fillAmount, 1 - 800.0f / 1300.0f, 1e-5);
    EXPECT_TRUE(details.revolver->gameObject()->activeSelf());
    EXPECT_FALSE(details.machete->gameObject()->activeSelf());
    const auto* revolver = dynamic_cast<const WeaponItemData*>(Item("revolver"));
    // Damage is shown as a whole number of hundredths, with the fraction cut off rather than
    // rounded.
    EXPECT_EQ(details.gunValue->text, std::to_string(static_cast<int>(revolver->dmgValue * 100)));
    EXPECT_EQ(details.armorValue->text, "25%");
    EXPECT_EQ(details.strengthValue->text,
              std::to_string(static_cast<int>((Rules().baseDmgValueFromRC + Player().trainingStrength) * 100)));
    // Unarmed and unarmoured.
    details.DisplayStats(nullptr, nullptr);
    EXPECT_EQ(details.gunValue->text, "0");
    EXPECT_EQ(details.armorValue->text, "0%");
#if defined(HOLDOUT_DEV_TOOLS) && HOLDOUT_DEV_TOOLS
    details.AddExpCheat();
    // The cheat adds 1000 to the 1500 from above.
    EXPECT_EQ(Player().playerExp, 2500);
    EXPECT_TRUE(game.Find("PlayerStatsDetails/Window/AddExpCheat"));
#else
    EXPECT_FALSE(game.Find("PlayerStatsDetails/Window/AddExpCheat"));
#endif
}

}  // namespace
