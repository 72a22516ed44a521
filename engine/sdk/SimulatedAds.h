#pragma once
// The advertisement provider of this build. It fills (or not) every load at once and, when asked
// to show, either plays the advertisement by itself for a short simulated time (headless runs and
// tests) or puts up a full-screen overlay with a countdown and a close button that the player
// clicks (the window). A rewarded video pays only when it was watched to the end of the countdown
// and the fill mode pays; closing it early pays nothing. While the overlay is up the UI gets no
// pointer input.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/SdkOverlay.h"

namespace engine {

class Painter;

enum class AdFill { Fill, NoFill, NoReward };
// "fill", "nofill", "noreward"; nullopt for anything else.
std::optional<AdFill> ParseAdFill(std::string_view text);

enum class AdPresentation { Automatic, Overlay };

class SimulatedAdsProvider : public AdsProvider {
public:
    static constexpr double AutomaticShowSeconds = 0.5;  // simulated viewing time, headless
    static constexpr double CountdownSeconds = 5.0;      // real time the player must watch

    SimulatedAdsProvider(AdFill fill, AdPresentation presentation);
    ~SimulatedAdsProvider() override;

    void Init(const std::string& appKey) override;
    void ValidateIntegration() override;
    void OnApplicationPause(bool paused) override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(const std::string& placement) override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void Tick(double unscaledSeconds) override;

    AdFill fill() const { return fill_; }
    void SetFill(AdFill fill) { fill_ = fill; }
    AdPresentation presentation() const { return presentation_; }
    bool IsInitialized() const { return initialized_; }

    bool IsShowing() const { return showing_; }
    bool IsShowingRewarded() const { return showing_ && showingRewarded_; }
    const std::string& ShowingPlacement() const { return placement_; }
    // Seconds left before closing pays (0 once watched to the end).
    double CountdownRemaining() const;
    // The overlay's close button, in screen pixels from the bottom-left.
    Rect CloseButtonRect() const;
    void Draw(Painter& painter) const;

private:
    void Show(bool rewarded, const std::string& placement);
    void Finish(bool watched);
    AdInfo Info(bool rewarded, const std::string& placement) const;

    AdFill fill_;
    AdPresentation presentation_;
    bool initialized_ = false;
    bool paused_ = false;
    bool rewardedAvailable_ = false;
    bool interstitialReady_ = false;
    bool showing_ = false;
    bool showingRewarded_ = false;
    std::string placement_;
    double watched_ = 0;  // seconds the current advertisement has been up
    sdk_detail::OverlaySlot overlay_;
};

}  // namespace engine
