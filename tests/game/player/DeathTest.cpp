// Death, respawn and revive: one sequence per death with its listeners, a survivor saved dead who
// dies again at load without being counted twice, the death panel's cash respawn, gem revive and
// once-a-day advertisement revive with its countdown, and what each brings back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/SimulatedAds.h"
#include "game/shop/Purchaser.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/GameSettings.h"
#include "game/player/DeathPanel_UI.h"
#include "game/player/PlayerCurrency.h"
#include "game/services/AdsManager.h"
#include "tests/game/player/SurvivorFixture.h"

namespace {

using testing_support::GameHarness;
using testing_support::SurvivorTest;

// Keeps the calls in the order they arrive, so a test can compare the whole sequence or just the
// last word.
struct DeathLog : IPlayerDeathListener {
    std::vector<std::string> told;
    void OnPlayerDie() override { told.push_back("die"); }
    void OnPlayerRespawn() override { told.push_back("respawn"); }
    void OnPlayerRevive() override { told.push_back("revive"); }
    void AwakeRespawn() override { told.push_back("awake"); }
};

// Counts the death events sent to analytics. The tests that use it give consent first, so that a
// count of 0 does not merely come from analytics being switched off.
int DeathEvents() { return static_cast<int>(engine::Analytics::DesignEvents("player:deaths").size()); }

class DeathPanelTest : public SurvivorTest {
protected:
    DeathPanel_UI& Panel() { return *GameManager::instance().deathPanel_UI; }
    // The two frames let the panel open. The ASSERT leaves only this helper when it fails, and the
    // calling test carries on with the panel closed.
    void Die() {
        Player().InitPlayerDeath(false);
        game.Step(2);
        ASSERT_TRUE(Panel().IsOpen());
    }
};

TEST_F(SurvivorTest, TwoDeathTriggersMakeOneSequence) {
    engine::Analytics::SetConsent(true);
    StartShelter();
    DeathLog log;
    Player().ListenPlayerDeath(&log);
    // Taken as a starting point, so the test does not depend on the count in the save.
    const int deaths = Data().deathsCount;
    Player().InitPlayerDeath(true);
    // Comes before any frame has run, while the first death is still under way, and must add
    // nothing to it.
    Player().InitPlayerDeath(false);
    game.StepSeconds(2.5);
    // The whole list is compared, so a second "die" or "awake" from the other trigger would fail
    // here.
    EXPECT_EQ(log.told, (std::vector<std::string>{"die", "awake"}));
    EXPECT_EQ(Data().deathsCount, deaths + 1);
    EXPECT_EQ(DeathEvents(), 1);
    EXPECT_FALSE(Data().isDeadInLocation);
    Player().UnlistenPlayerDeath(&log);
}

TEST_F(SurvivorTest, ASurvivorSavedDeadDiesAgainAtLoadButIsCountedOnce) {
    engine::Analytics::SetConsent(true);
    // The save already holds the death and its count of 4. The test never starts a death itself,
    // so the one seen below comes from loading.
    StartShelter({0.5f, 0.5f, 0.5f, 0}, [](PlayerData& data) {
        data.isDead = true;
        data.deathsCount = 4;
    });
    game.Step(2);
    EXPECT_TRUE(Player().isDeathInit);
    EXPECT_TRUE(GameManager::instance().deathPanel_UI->IsOpen());
    EXPECT_EQ(Data().deathsCount, 4);
    // The death was counted when it happened, so playing it again at load sends no event and
    // leaves deathsCount alone.
    EXPECT_EQ(DeathEvents(), 0);
    // And so at every later start, until a respawn.
    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    game.Step(2);
    EXPECT_TRUE(GameManager::instance().deathPanel_UI->IsOpen());
    // Were each load counted, this would have grown with every start.
    EXPECT_EQ(Data().deathsCount, 4);
}

TEST_F(DeathPanelTest, ACashRespawnCostsATenthOfTheMoneyAndRestoresTheStats) {
    // A tenth of 999 is 99.9, and the 900 left over shows that 99 is taken: the fraction is
    // dropped in the player's favour.
    StartShelter({0, 0, 0.2f, 0.01f}, [](PlayerData& data) { data.money = 999; });
    DeathLog log;
    Player().ListenPlayerDeath(&log);
    Die();
    // The click only brings up the question. The money goes and the survivor returns once
    // OnConfirmClick is called.
    Panel().OnNormalRespawnClick();
    Notifications_UI& popup = *NotificationsManager::instance().notifications_UI;
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.header_Notification1->text, "Are you sure? You will lose:");
    EXPECT_EQ(popup.contentInfo_Notification1->text, "- 10% of the money");
    popup.OnConfirmClick();
    EXPECT_EQ(PlayerCurrency::Money(), 900);
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), 1);
    EXPECT_FLOAT_EQ(Player().GetHungerAmount(), 1);
    // Energy is the exception: it comes back at 0.1 while the other three stats are filled to 1.
    EXPECT_FLOAT_EQ(Player().GetEnergyAmount(), 0.1f);
    EXPECT_FLOAT_EQ(Player().PreparednessAmount(), 1);
    EXPECT_FALSE(Data().isDead);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(log.told.back(), "respawn");
    EXPECT_EQ(Data().cashReviveCount, 1);
    Player().UnlistenPlayerDeath(&log);
}

TEST_F(DeathPanelTest, AGemReviveNeedsTheGemsAndOpensTheShopWithout) {
    StartShelter({0, 0, 0.5f, 0.01f}, [](PlayerData& data) { data.gems = 3; });
    Die();
    int shopOpened = 0;
    Purchaser::OpenCurrencyAction.Add([&shopOpened] { ++shopOpened; });
    // With 3 gems the price cannot be met, so the click opens the shop once, spends nothing and
    // leaves the panel open for another choice.
    Panel().OnPremiumRespawnClick();
    EXPECT_EQ(shopOpened, 1);
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_EQ(PlayerCurrency::Gems(), 3);
    PlayerCurrency::SetGems(500);
    // Read from the settings, so the test holds for any price above 3 and up to 500 gems.
    const int price = GameSettings::Instance()->revivePrice;
    Panel().OnPremiumRespawnClick();
    EXPECT_EQ(PlayerCurrency::Gems(), 500 - price);
    EXPECT_FALSE(Data().isDead);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(game.TextAt("DeathPanel/Main/Window/PremiumReviveButton/Price/Value"), std::to_string(price));
}

TEST_F(DeathPanelTest, TheAdvertisementReviveComesBackADayLater) {
    // Put in place before the shelter starts, so the advertisement asked for below comes from the
    // simulation and plays without a person watching.
    engine::Ads::SetProvider(std::make_unique<engine::SimulatedAdsProvider>(engine::AdFill::Fill,
                                                                            engine::AdPresentation::Automatic));
    StartShelter({0, 0, 0.5f, 0.01f});
    Die();
    Panel().OnAdRespawnClick();
    // The simulated advertisement pays out once it has been watched.
    ASSERT_TRUE(game.StepUntil([] { return !Data().isDead; }, 600));
    // Held as a reference to the end of the test, so the last check sees the flag being cleared in
    // the live data.
    PlayerSaveData& saved = Data().playerSaveData;
    EXPECT_TRUE(saved.isIntersitialReviveTaken);
    EXPECT_FALSE(saved.intersitialReviveTimerId.empty());
    EXPECT_EQ(Data().adReviveCount, 1);
    // At the next death the button waits and counts down from a day.
    Player().SetPreparedness(0.001f);
    Player().SetHunger(0);
    Die();
    EXPECT_FALSE(Panel().adReviveButton->interactable);
    game.Step(2);
    // Only a few frames have passed since the timer began, so a little under 24 hours remain.
    // Comparing just the hours keeps the test clear of the exact second.
    EXPECT_EQ(Panel().resetInValueText->text.substr(0, 3), "23:");
    // 86400 s is the full day, which carries the clock past the timer's end. The frames after it
    // give the panel time to notice and free the button.
    GameHarness::AdvanceClock(86400);
    game.Step(3);
    EXPECT_TRUE(Panel().adReviveButton->interactable);
    EXPECT_FALSE(saved.isIntersitialReviveTaken);
}

TEST_F(SurvivorTest, AReviveFillsTheTrainedMaximaAndTellsTheListeners) {
    StartShelter({0, 0, 0.1f, 0.01f});
    DeathLog log;
    Player().ListenPlayerDeath(&log);
    // Raises the maximum energy to 1 + 0.3 = 1.3, so a revive that filled only to the untrained 1
    // would be caught.
    Player().trainingCondition = 0.3f;
    Player().InitPlayerDeath(false);
    game.Step();
    Player().InitPLayerRevive();
    EXPECT_FLOAT_EQ(Player().GetEnergyAmount(), 1.3f);
    // Compared with the current maximum instead of a fixed number, as health has a maximum of its
    // own.
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), Player().GetMaxHealthAmount());
    EXPECT_FLOAT_EQ(Player().GetHungerAmount(), 1);
    EXPECT_FLOAT_EQ(Player().PreparednessAmount(), 1);
    EXPECT_FALSE(Player().isDeathInit);
    EXPECT_EQ(log.told.back(), "revive");
    // A respawn without the stats only lifts health from exactly 0.
    Player().InitPlayerDeath(false);
    // Set after the death has begun, so that the respawn finds health at exactly 0 and has to lift
    // it to 0.1. Left at 0, the survivor would come back with no health.
    Player().SetHealth(0);
    Player().InitPlayerRespawn(-1, false);
    EXPECT_FLOAT_EQ(Player().GetHealthAmount(), 0.1f);
    Player().UnlistenPlayerDeath(&log);
}

}  // namespace
