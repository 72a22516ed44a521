/*
 * Plays pretend rewarded videos and interstitials and reports their course through the events of
 * Ads. After Init, a load marks an advertisement as available, a show uses that up and starts a
 * clock, Tick advances the clock, and Finish ends the show and decides on the reward. In the
 * overlay presentation the advertisement is drawn over the game, blocks the UI and waits for its
 * close button; in the automatic one it ends by itself. Events go through Ads::Post and are not
 * invoked directly from these methods.
 */
#include "engine/sdk/SimulatedAds.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/sdk/SdkOverlay.h"

namespace engine {

namespace {

constexpr const char* kRewardedUnit = "rewarded_video";
constexpr const char* kInterstitialUnit = "interstitial";
constexpr const char* kNetwork = "simulated";

}  // namespace

// The match is exact and case-sensitive; other text gives nullopt, which leaves the choice of a
// fallback to the caller.
std::optional<AdFill> ParseAdFill(std::string_view text) {
    if (text == "fill") return AdFill::Fill;
    if (text == "nofill") return AdFill::NoFill;
    if (text == "noreward") return AdFill::NoReward;
    return std::nullopt;
}

SimulatedAdsProvider::SimulatedAdsProvider(AdFill fill, AdPresentation presentation)
    : fill_(fill), presentation_(presentation) {}

// The provider may be destroyed at the program's end, after the modules it talks to.
SimulatedAdsProvider::~SimulatedAdsProvider() {
    // ReleaseUiInput only drops this owner from the list, whereas BlockUiInput would also reach
    // into the input and UI modules. The overlay has to go too, since its draw callback holds this
    // pointer.
    sdk_detail::ReleaseUiInput(this);
    overlay_.Remove();
}

AdInfo SimulatedAdsProvider::Info(bool rewarded, const std::string& placement) const {
    return AdInfo{rewarded ? kRewardedUnit : kInterstitialUnit, kNetwork, placement};
}

// An empty key is only warned about: the provider still starts, and loads work from then on.
void SimulatedAdsProvider::Init(const std::string& appKey) {
    // The key is configuration: it is checked for presence only, never written anywhere.
    if (appKey.empty()) Debug::LogWarning("Advertisements started without an application key");
    initialized_ = true;
}

void SimulatedAdsProvider::ValidateIntegration() {
    Debug::Log(std::string("Advertisements: simulated provider, integration ") +
               (initialized_ ? "valid" : "not started"));
}

void SimulatedAdsProvider::OnApplicationPause(bool paused) { paused_ = paused; }

// Raises the available event only on the change to available, so a repeated load is silent. With
// NoFill the unavailable event is posted on each call.
void SimulatedAdsProvider::LoadRewardedVideo() {
    if (!initialized_ || showing_) return;
    if (fill_ == AdFill::NoFill) {
        rewardedAvailable_ = false;
        Ads::Post([] { Ads::RewardedVideoOnAdUnavailableEvent().Invoke(); });
        return;
    }
    if (rewardedAvailable_) return;
    rewardedAvailable_ = true;
    const AdInfo info = Info(true, "");
    Ads::Post([info] { Ads::RewardedVideoOnAdAvailableEvent().Invoke(info); });
}

// Refused only while an interstitial is showing; one can be loaded during a rewarded video. Unlike
// the rewarded load, it posts the ready event each time, even if one was ready already.
void SimulatedAdsProvider::LoadInterstitial() {
    if (!initialized_ || (showing_ && !showingRewarded_)) return;
    if (fill_ == AdFill::NoFill) {
        interstitialReady_ = false;
        const AdError error{509, "No fill"};
        Ads::Post([error] { Ads::InterstitialOnAdLoadFailedEvent().Invoke(error); });
        return;
    }
    interstitialReady_ = true;
    const AdInfo info = Info(false, "");
    Ads::Post([info] { Ads::InterstitialOnAdReadyEvent().Invoke(info); });
}

void SimulatedAdsProvider::ShowRewardedVideo(const std::string& placement) {
    // An unavailable video shows nothing; the game only asks when it was told one is there.
    if (!rewardedAvailable_ || showing_) return;
    // Availability is used up at the start of the show, so a second request cannot play the same
    // video; Finish loads the next one.
    rewardedAvailable_ = false;
    Ads::Post([] { Ads::RewardedVideoOnAdUnavailableEvent().Invoke(); });
    Show(true, placement);
}

void SimulatedAdsProvider::ShowInterstitial(const std::string& placement) {
    if (!interstitialReady_ || showing_) {
        // A running show takes precedence in the choice of error: 526 if something is on screen,
        // even when no interstitial is ready either, else 509.
        const AdError error{showing_ ? 526 : 509, showing_ ? "Another advertisement is showing" : "No interstitial ready"};
        const AdInfo info = Info(false, placement);
        Ads::Post([error, info] { Ads::InterstitialOnAdShowFailedEvent().Invoke(error, info); });
        return;
    }
    interstitialReady_ = false;
    Show(false, placement);
    const AdInfo info = Info(false, placement);
    // Both events share one posted call, so listeners get opened before show succeeded.
    Ads::Post([info] {
        Ads::InterstitialOnAdOpenedEvent().Invoke(info);
        Ads::InterstitialOnAdShowSucceededEvent().Invoke(info);
    });
}

// Common start of both kinds; the callers have checked that nothing else is showing. The automatic
// presentation stops after the bookkeeping and neither draws nor blocks the UI.
void SimulatedAdsProvider::Show(bool rewarded, const std::string& placement) {
    showing_ = true;
    showingRewarded_ = rewarded;
    placement_ = placement;
    watched_ = 0;
    if (presentation_ != AdPresentation::Overlay) return;
    sdk_detail::BlockUiInput(this, true);
    overlay_.Ensure(sdk_detail::AdOverlayOrder, [this](Painter& p) { Draw(p); });
}

// Held at zero, because an overlay can stay open long after its countdown has ended.
double SimulatedAdsProvider::CountdownRemaining() const {
    if (!showing_) return 0;
    const double total = presentation_ == AdPresentation::Overlay ? CountdownSeconds : AutomaticShowSeconds;
    return std::max(0.0, total - watched_);
}

// Used for both the drawing and the click test, so the two agree. The size is 8% of the screen
// height, held to 32..72: a height of 600 gives 48 with a margin of 19.2, and 1080 gives 72 (from
// 86.4) with 28.8.
Rect SimulatedAdsProvider::CloseButtonRect() const {
    const float size = std::clamp(Screen::height() * 0.08f, 32.f, 72.f);
    const float margin = size * 0.4f;
    return Rect(Screen::width() - margin - size, Screen::height() - margin - size, size, size);
}

// Takes unscaled time, so a paused or slowed game does not hold up the advertisement.
void SimulatedAdsProvider::Tick(double unscaledSeconds) {
    if (!showing_) return;
    if (presentation_ == AdPresentation::Automatic) {
        if (!paused_) watched_ += unscaledSeconds;
        // An automatic show ends only by reaching its full time, so it always counts as watched.
        if (watched_ >= AutomaticShowSeconds) Finish(true);
        return;
    }
    // Repeated each frame because a runtime reset invalidates the registration made in Show;
    // otherwise it does nothing.
    overlay_.Ensure(sdk_detail::AdOverlayOrder, [this](Painter& p) { Draw(p); });
    watched_ += unscaledSeconds;
    if (!Input::GetMouseButtonDown(0)) return;
    const Vector3 m = Input::mousePosition();
    const Vector2 point{m.x, m.y};
    if (CloseButtonRect().Contains(point)) {
        // Closing early is allowed and ends the show, but it counts as not watched and so brings
        // no reward.
        Finish(watched_ >= CountdownSeconds);
    } else if (!showingRewarded_) {
        // A press anywhere outside the close button counts as a click on an interstitial, which
        // stays open. During a rewarded video such a press is ignored.
        const AdInfo info = Info(false, placement_);
        Ads::Post([info] { Ads::InterstitialOnAdClickedEvent().Invoke(info); });
    }
}

// Copies what the events need, then clears the show state before anything else. The order matters:
// LoadRewardedVideo below returns at once while showing_ is set.
void SimulatedAdsProvider::Finish(bool watched) {
    const bool rewarded = showingRewarded_;
    const std::string placement = placement_;
    showing_ = false;
    showingRewarded_ = false;
    placement_.clear();
    // The UI does not come back immediately if the pointer is still down, so the press on the
    // close button does not reach a game button underneath.
    sdk_detail::BlockUiInput(this, false);
    overlay_.Remove();
    if (rewarded) {
        // The reward needs both a full watch and the Fill setting. With NoReward the video plays
        // to its end and no reward event follows.
        if (watched && fill_ == AdFill::Fill) {
            AdPlacement reward;
            reward.placementName = placement;
            const AdInfo info = Info(true, placement);
            Ads::Post([reward, info] { Ads::RewardedVideoOnAdRewardedEvent().Invoke(reward, info); });
        }
        // The next video is ready as soon as this one is over, as a mediation SDK reloads itself.
        LoadRewardedVideo();
    } else {
        const AdInfo info = Info(false, placement);
        Ads::Post([info] { Ads::InterstitialOnAdClosedEvent().Invoke(info); });
    }
}

void SimulatedAdsProvider::Draw(Painter& painter) const {
    if (!showing_ || presentation_ != AdPresentation::Overlay) return;
    const float w = static_cast<float>(painter.width());
    const float h = static_cast<float>(painter.height());
    painter.FillRect(Rect(0, 0, w, h), Color{0.06f, 0.07f, 0.10f, 0.97f});

    // A simple moving poster, so the player sees that something plays.
    const float phase = static_cast<float>(std::fmod(watched_ * 0.5, 1.0));
    const Rect poster(w * 0.15f, h * 0.3f, w * 0.7f, h * 0.4f);
    painter.FillRect(poster, Color{0.16f, 0.28f, 0.36f, 1});
    // The band is a fifth of the poster wide and moves over the other four fifths, so it never
    // leaves the poster.
    painter.FillRect(Rect(poster.x + poster.width * phase * 0.8f, poster.y, poster.width * 0.2f, poster.height),
                     Color{0.25f, 0.45f, 0.55f, 1});
    // Text sizes that fit the poster's width, whatever the screen.
    auto fit = [&](const std::string& text, int size, bool bold) {
        while (size > 10 && painter.MeasureText(text, size, bold) > poster.width - 32) --size;
        return size;
    };
    const std::string heading = showingRewarded_ ? "Simulated rewarded video" : "Simulated advertisement";
    const int title = fit(heading, std::clamp(static_cast<int>(h * 0.05f), 16, 48), true);
    const int body = std::clamp(static_cast<int>(h * 0.03f), 12, 26);
    painter.DrawText(heading, {poster.x + 16, poster.y + poster.height - title - 12}, title, Color::white(), true);
    if (!placement_.empty()) {
        const std::string line = "Placement: " + placement_;
        painter.DrawText(line, {poster.x + 16, poster.y + poster.height - title - body - 28}, fit(line, body, false),
                         Color{0.85f, 0.9f, 0.95f, 1});
    }

    // Progress of the countdown.
    const double remaining = CountdownRemaining();
    // 0 at the start and 1 when the countdown is over; the clamp in CountdownRemaining keeps the
    // bar from growing past its frame.
    const float progress = static_cast<float>(1.0 - remaining / CountdownSeconds);
    const Rect bar(poster.x, poster.y - 24, poster.width, 10);
    painter.FillRect(bar, Color{0.2f, 0.2f, 0.2f, 1});
    painter.FillRect(Rect(bar.x, bar.y, bar.width * progress, bar.height), Color{0.95f, 0.75f, 0.2f, 1});
    // Rounded up, so the last fraction of a second still reads as 1 and not 0.
    const int seconds = static_cast<int>(std::ceil(remaining));
    std::string status;
    std::string detail;
    if (showingRewarded_) {
        status = remaining > 0 ? fmt::format("Reward in {} s", seconds) : std::string("Reward earned");
        detail = remaining > 0 ? "Closing now gives no reward" : "Close to collect it";
    } else {
        status = remaining > 0 ? fmt::format("Ad ends in {} s", seconds) : std::string("Ad over");
        detail = "Close it at any time";
    }
    painter.DrawText(status, {poster.x, bar.y - body - 12}, fit(status, body, false), Color::white());
    painter.DrawText(detail, {poster.x, bar.y - 2 * body - 24}, fit(detail, body, false), Color{0.75f, 0.75f, 0.78f, 1});

    // The close button: dim until the countdown is over.
    const Rect close = CloseButtonRect();
    // The same moment at which Tick starts to count a close as watched, so the bright button and
    // the "Reward earned" text agree with it.
    const bool done = remaining <= 0;
    painter.FillRect(close, done ? Color{0.9f, 0.9f, 0.9f, 1} : Color{0.35f, 0.35f, 0.35f, 1});
    const Color cross = done ? Color::black() : Color{0.8f, 0.8f, 0.8f, 1};
    const float inset = close.width * 0.28f;
    painter.DrawLine({close.x + inset, close.y + inset}, {close.xMax() - inset, close.yMax() - inset}, 3, cross);
    painter.DrawLine({close.x + inset, close.yMax() - inset}, {close.xMax() - inset, close.y + inset}, 3, cross);
}

}  // namespace engine
