// Rewarded advertisements and interstitials through the game's gateway: a feature's callback runs
// exactly once when the advertisement shown for it pays, and never otherwise.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/Ads.h"
#include "engine/sdk/SimulatedAds.h"
#include "engine/sdk/WebRequest.h"
#include "game/frame/Notifications_UI.h"
#include "game/frame/NotificationsManager.h"
#include "game/services/AdsManager.h"
#include "tests/support/LaterRunTest.h"

namespace {

using engine::AdFill;
using testing_support::GameHarness;

class AdsManagerTest : public testing_support::LaterRunTest {
protected:
    // A loaded game whose advertisement provider answers as `fill` says.
    void StartWith(AdFill fill) {
        provider = new engine::SimulatedAdsProvider(fill, engine::AdPresentation::Automatic);
        engine::Ads::SetProvider(std::unique_ptr<engine::AdsProvider>(provider));
        StartLaterRun();
        game.StepSeconds(0.1);
    }
    // A feature's request: its callback into the slot, then the show.
    void Request(const std::string& placement, int* paid) {
        AdsManager::instance().rewardAdSucces = [paid] { ++*paid; };
        AdsManager::instance().ShowRewardAd(placement);
    }
    static int Started(const std::string& placement) {
        return static_cast<int>(engine::Analytics::DesignEvents("ads:rewarded:start:" + placement).size());
    }
    engine::SimulatedAdsProvider* provider = nullptr;
};

TEST_F(AdsManagerTest, AWatchedAdvertisementPaysItsFeatureOnce) {
    StartWith(AdFill::Fill);
    ASSERT_TRUE(AdsManager::instance().rewardedVideoAvailability);
    int paid = 0;
    Request("SkipRepair", &paid);
    EXPECT_EQ(Started("SkipRepair"), 1);
    EXPECT_EQ(paid, 0);  // paid when the video has been watched
    game.StepSeconds(1);
    EXPECT_EQ(paid, 1);
    // A further reward report without a new request pays nobody.
    AdsManager::instance().HandleUserEarnedReward({}, {});
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerTest, NoVideoPaysNothingAndShowsNothing) {
    StartWith(AdFill::NoFill);
    int paid = 0;
    Request("Respawn", &paid);
    game.StepSeconds(2);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Started("Respawn"), 0);
    // The callback did not stay behind for a later payout.
    AdsManager::instance().HandleUserEarnedReward({}, {});
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, AVideoClosedWithoutItsRewardPaysNothing) {
    StartWith(AdFill::NoReward);
    int paid = 0;
    Request("Respawn", &paid);
    game.StepSeconds(2);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Started("Respawn"), 1);  // it was shown
}

TEST_F(AdsManagerTest, ASecondRequestBeforeTheFirstPaysReplacesIt) {
    StartWith(AdFill::NoReward);
    int first = 0, second = 0;
    Request("SkipGarden", &first);
    game.StepSeconds(1);  // closed without its reward
    provider->SetFill(AdFill::Fill);
    Request("SkipSleep", &second);
    game.StepSeconds(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsManagerTest, AnInterstitialShowsOnlyWhenReadyAndAsksForTheNextOnClose) {
    StartWith(AdFill::NoFill);
    AdsManager& ads = AdsManager::instance();
    EXPECT_FALSE(ads.interstitialAvailability);
    ads.ShowInterstitial("TowerDefense");
    EXPECT_TRUE(engine::Analytics::DesignEvents("ads:interstitial:start:TowerDefense").empty());
    provider->SetFill(AdFill::Fill);
    ads.ShowInterstitial("TowerDefense");  // asks for one
    game.Step(2);
    ASSERT_TRUE(ads.interstitialAvailability);
    ads.ShowInterstitial("TowerDefense");
    EXPECT_EQ(engine::Analytics::DesignEvents("ads:interstitial:start:TowerDefense").size(), 1u);
    game.StepSeconds(1);  // shown and closed; the next one loads at once
    EXPECT_TRUE(ads.interstitialAvailability);
}

TEST_F(AdsManagerTest, WithoutAConnectionTheProbeShowsThePopupAndDropsTheAction) {
    StartWith(AdFill::Fill);
    AdsManager& ads = AdsManager::instance();
    int ran = 0;
    ads.used = true;
    ads.StartCoroutine(ads.ActionIfConnectToNet([&ran] { ++ran; }));
    game.Step(2);
    EXPECT_EQ(ran, 1);
    engine::WebRequest::SetOffline(true);
    ads.StartCoroutine(ads.ActionIfConnectToNet([&ran] { ++ran; }));
    game.Step(2);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ads.used);
    EXPECT_TRUE(NotificationsManager::instance().notifications_UI->IsOpen());
    EXPECT_EQ(GameHarness::TextAt("Notifications/Notification4/Header"), "No internet connection!");
}

// The player's road: the showcase's "Watch for 5" button under each answer of the stand-in provider.
class AdsOptionTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(AdsOptionTest, TheRewardButtonPaysOnlyAWatchedAdvertisement) {
    testing_support::TempDir dir;
    const std::string script = dir.File("watch.txt");
    std::ofstream(script) << "wait 0.5\ntap Showcase/Window/Tabs/GadgetsTab\nwait 0.2\n"
                             "tap Showcase/Window/Content/GadgetsPage/WatchAdButton\nwait 2\n"
                             "expect-text Showcase/Gems/Value "
                          << GetParam().second << "\nquit\n";
    std::string output;
    const int code = testing_support::RunHoldout("--headless --scene FrameKitShowcase --data-dir '" + dir.path() +
                                                     "' --ads " + GetParam().first + " --script '" + script + "'",
                                                 &output);
    EXPECT_EQ(code, 0) << output;
}

INSTANTIATE_TEST_SUITE_P(Answers, AdsOptionTest,
                         ::testing::Values(std::make_pair("fill", "240"), std::make_pair("nofill", "235"),
                                           std::make_pair("noreward", "235")),
                         [](const auto& answer) { return std::string(answer.param.first); });

}  // namespace
