// The advertisement stand-in: the provider's fill modes, events delivered on a later frame, and the
// window's simulated advertisement, which pays only when watched to the end of its countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/frontend/LaunchOptions.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/SdkOverlay.h"
#include "engine/sdk/SimulatedAds.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ads;
using engine::AdFill;
using engine::AdPresentation;
using engine::SimulatedAdsProvider;

// Advertisement requests go through the Ads front to a simulated provider, and the event handlers
// write short strings to a log that the tests compare in order. Events are queued and delivered by
// a later Step, so a test has to advance frames before it reads the log. Automatic presentation
// runs an advertisement to its end by itself, while the overlay needs simulated mouse clicks at
// the close button. Handlers, provider and launch options are shared state that must be set up
// before a request is made.
class AdsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddHandlers();
    }

    // Kept apart from SetUp because Ads::Reset drops the handlers and a test that resets has to
    // add them again. They capture the fixture and write to its log.
    void AddHandlers() {
        Ads::RewardedVideoOnAdAvailableEvent().Add([this](const engine::AdInfo&) { log.push_back("available"); });
        Ads::RewardedVideoOnAdUnavailableEvent().Add([this] { log.push_back("unavailable"); });
        Ads::RewardedVideoOnAdRewardedEvent().Add([this](const engine::AdPlacement& p, const engine::AdInfo&) {
            log.push_back("rewarded:" + p.placementName);
        });
        Ads::InterstitialOnAdReadyEvent().Add([this](const engine::AdInfo&) { log.push_back("ready"); });
        Ads::InterstitialOnAdLoadFailedEvent().Add([this](const engine::AdError&) { log.push_back("loadFailed"); });
        Ads::InterstitialOnAdOpenedEvent().Add([this](const engine::AdInfo&) { log.push_back("opened"); });
        Ads::InterstitialOnAdClickedEvent().Add([this](const engine::AdInfo&) { log.push_back("clicked"); });
        Ads::InterstitialOnAdShowSucceededEvent().Add([this](const engine::AdInfo&) { log.push_back("shown"); });
        Ads::InterstitialOnAdShowFailedEvent().Add(
            [this](const engine::AdError&, const engine::AdInfo&) { log.push_back("showFailed"); });
        Ads::InterstitialOnAdClosedEvent().Add([this](const engine::AdInfo& i) { log.push_back("closed:" + i.placement); });
    }

    // Puts a provider with the given behaviour in place before Init, so that Init does not choose
    // one from the launch options. Ads takes ownership; the returned pointer is for looking only
    // and holds as long as that provider stays installed.
    SimulatedAdsProvider* Install(AdFill fill, AdPresentation presentation) {
        auto provider = std::make_unique<SimulatedAdsProvider>(fill, presentation);
        auto* raw = provider.get();
        Ads::SetProvider(std::move(provider));
        Ads::Init("0123456789abcdef");
        return raw;
    }

    // Press and release fall into separate frames so that each is seen as a change of the button.
    // A click therefore also advances the game by two frames.
    void Click(engine::Vector2 at) {
        engine::Input::FeedMousePosition(at);
        engine::Input::FeedMouseButton(0, true);
        Step();
        engine::Input::FeedMouseButton(0, false);
        Step();
    }

    std::vector<std::string> log;
};

TEST_F(AdsTest, EventsArriveOnALaterFrameNeverDuringTheCall) {
    Install(AdFill::Fill, AdPresentation::Automatic);
    Ads::LoadRewardedVideo();
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"available"});
    // Asked after the Step, when the queued event has been delivered and the state agrees with it.
    EXPECT_TRUE(Ads::IsRewardedVideoAvailable());
}

TEST_F(AdsTest, ControllableProviderModes) {
    struct Case {
        const char* mode;
        std::vector<std::string> afterLoad;
        std::vector<std::string> afterShow;  // what the show adds, once it has run its course
    };
    // Showing uses up the loaded advertisement, hence "unavailable", and a new one is loaded
    // afterwards, hence the closing "available". Without a reward the same sequence lacks its
    // middle entry, and with nothing loaded the show adds no event.
    const Case cases[] = {
        {"fill", {"available"}, {"unavailable", "rewarded:Respawn", "available"}},
        {"nofill", {"unavailable"}, {}},
        {"noreward", {"available"}, {"unavailable", "available"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Clears the previous case's provider and handlers. If the handlers stayed, adding them
        // again would log every event twice.
        Ads::Reset();
        AddHandlers();
        log.clear();
        engine::LaunchOptions options;
        options.ads = c.mode;
        // Must precede Init, which reads the mode from the current options.
        engine::LaunchOptions::SetCurrent(options);
        Ads::Init("0123456789abcdef");  // the provider the launch option picks
        Ads::LoadRewardedVideo();
        Step();
        EXPECT_EQ(log, c.afterLoad);
        log.clear();
        Ads::ShowRewardedVideo("Respawn");
        Step(60);  // a second of frames: the headless advertisement is long over
        EXPECT_EQ(log, c.afterShow);
    }
    // The options are global, so the last mode would otherwise carry over into later tests.
    engine::LaunchOptions::SetCurrent(engine::LaunchOptions{});
}

TEST_F(AdsTest, InterstitialReadyShowAndClose) {
    Install(AdFill::Fill, AdPresentation::Automatic);
    // Showing without a loaded interstitial is reported through an event, again one frame later,
    // and not by the call itself.
    Ads::ShowInterstitial("TowerDefense");
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"showFailed"});  // nothing loaded yet
    log.clear();

    Ads::LoadInterstitial();
    Step();
    EXPECT_TRUE(Ads::IsInterstitialReady());
    Ads::ShowInterstitial("TowerDefense");
    // Readiness ends with the call itself, before any frame, so a second show cannot count on the
    // same advertisement.
    EXPECT_FALSE(Ads::IsInterstitialReady());
    Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"ready", "opened", "shown", "closed:TowerDefense"}));
}

TEST_F(AdsTest, NoFillInterstitialFailsToLoad) {
    Install(AdFill::NoFill, AdPresentation::Automatic);
    Ads::LoadInterstitial();
    // A failed load arrives as an event on the next frame, just as a successful one does.
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"loadFailed"});
    EXPECT_FALSE(Ads::IsInterstitialReady());
}

// Starts each test with the overlay provider, a fixed 800 by 600 screen and a rewarded video
// already loaded. The log is cleared after the load, so the "available" of the setup does not
// appear in the expected sequences.
class SimulatedAdvertisementTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::Screen::SetSize(800, 600);
        provider = Install(AdFill::Fill, AdPresentation::Overlay);
        Ads::LoadRewardedVideo();
        Step();
        log.clear();
    }
    // Asks the provider on each use, so the point follows the button's current rectangle.
    engine::Vector2 CloseButton() const { return provider->CloseButtonRect().center(); }
    // Owned by Ads, not by the fixture.
    SimulatedAdsProvider* provider = nullptr;
};

TEST_F(SimulatedAdvertisementTest, PaysOnlyWhenClosedAfterTheCountdown) {
    struct Case {
        double watchSeconds;
        bool pays;
    };
    // At 60 frames a second these are 60, 288 and 306 frames. The last two lie close on either
    // side of the countdown's end, and the extra frame of the closing press is not enough to carry
    // 4.8 s over it.
    for (const Case c : {Case{1.0, false}, Case{4.8, false}, Case{5.1, true}}) {
        SCOPED_TRACE(c.watchSeconds);
        log.clear();
        Ads::ShowRewardedVideo("SkipSleep");
        ASSERT_TRUE(provider->IsShowing());
        EXPECT_TRUE(engine::sdk_detail::IsUiInputBlocked());
        Step(static_cast<int>(c.watchSeconds * 60));
        EXPECT_TRUE(provider->IsShowing());  // an advertisement never closes by itself in the window
        Click(CloseButton());
        EXPECT_FALSE(provider->IsShowing());
        EXPECT_FALSE(engine::sdk_detail::IsUiInputBlocked());
        // Leaves a frame for the events queued by the closing to reach the log.
        Step();
        const bool paid = std::find(log.begin(), log.end(), "rewarded:SkipSleep") != log.end();
        EXPECT_EQ(paid, c.pays);
        // The next case shows a video without loading one, so it relies on this reload.
        EXPECT_TRUE(Ads::IsRewardedVideoAvailable());  // ready again for the next request
    }
}

TEST_F(SimulatedAdvertisementTest, ClicksOutsideTheCloseButtonDoNotClose) {
    Ads::ShowRewardedVideo("DailyAdReward");
    // Six seconds are past the countdown, so from here on the place of the click alone decides
    // whether it closes.
    Step(6 * 60);
    Click({400, 300});
    EXPECT_TRUE(provider->IsShowing());
    Click(CloseButton());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"unavailable", "rewarded:DailyAdReward", "available"}));
}

TEST_F(SimulatedAdvertisementTest, TheUiGetsNoInputUntilThePressThatClosedItIsOver) {
    // Created before the show, so that the show finds an event system to switch off.
    engine::EventSystem* ui = engine::EventSystem::GetOrCreate();
    ASSERT_TRUE(ui->enabled());
    Ads::ShowRewardedVideo("SkipGarden");
    // Blocking takes effect inside the show call, without waiting for a frame.
    EXPECT_FALSE(ui->enabled());
    Step(6 * 60);
    engine::Input::FeedMousePosition(CloseButton());
    engine::Input::FeedMouseButton(0, true);
    // The overlay closes on the press, not on the release, which leaves the button still held when
    // the advertisement is gone.
    Step();
    EXPECT_FALSE(provider->IsShowing());
    EXPECT_FALSE(ui->enabled());  // the press would otherwise reach the button under the close button
    engine::Input::FeedMouseButton(0, false);
    Step();
    // The frame that carries the release stays blocked too, because a UI click is commonly
    // completed by the release. Input comes back one frame later.
    EXPECT_FALSE(ui->enabled());
    Step();
    EXPECT_TRUE(ui->enabled());
}

TEST_F(SimulatedAdvertisementTest, ClosingTheProgramWhileAnAdvertisementShowsEndsCleanly) {
    // The provider lives in a static made before the overlay's own state, so the program's end
    // destroys it after that state. Under valgrind or AddressSanitizer (the sanitizer build)
    // this fails when the provider's destructor touches what is already gone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a child process. In the threadsafe style that process starts the test anew,
    // so SetUp runs there as well. std::exit destroys statics but does not unwind the stack, so
    // the fixture is not torn down and the advertisement is still showing when the statics go.
    EXPECT_EXIT(
        {
            Ads::ShowRewardedVideo("SkipSleep");
            Step();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(SimulatedAdvertisementTest, InterstitialClickAndClose) {
    Ads::LoadInterstitial();
    Step();
    Ads::ShowInterstitial("TowerDefense");
    // The middle of the screen lies outside the close button, so an interstitial reports it as
    // "clicked". The close that follows needs no countdown: only a few frames have passed since
    // the show.
    Click({400, 300});
    Click(CloseButton());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"ready", "opened", "shown", "clicked", "closed:TowerDefense"}));
}

}  // namespace
