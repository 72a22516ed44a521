#pragma once
// The advertising mediation SDK stand-in: rewarded videos and interstitials. Game code talks to
// the static Ads front; behind it sits one provider. Providers never call handlers directly:
// every event is queued and delivered on the main loop early in a later frame, as the reward
// callbacks change panels and game state.
//
// The provider is chosen on first use: in the window the simulated advertisement that the player
// watches (a full-screen overlay with a countdown and a close button); in headless runs and tests
// a controllable one that completes a shown advertisement on its own after a short time. Both
// fill or not, and pay or not, by engine::LaunchOptions::Current().ads ("fill" | "nofill" |
// "noreward"). Tests may install their own provider with SetProvider.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct AdInfo {
    std::string adUnit;      // "rewarded_video" or "interstitial"
    std::string adNetwork;   // "simulated"
    std::string placement;   // empty for availability reports
};

struct AdPlacement {
    std::string placementName;
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};

struct AdError {
    int code = 0;
    std::string description;
};

// What the SDK does, by role.
class AdsProvider {
public:
    virtual ~AdsProvider() = default;
    // The application key is a setting of the caller; providers never log or store it.
    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Once per frame on the main loop, before queued events are delivered.
    virtual void Tick(double unscaledSeconds) { (void)unscaledSeconds; }
};

class Ads {
public:
    static constexpr const char* DefaultPlacement = "DefaultRewardedVideo";
    static constexpr const char* DefaultInterstitialPlacement = "DefaultInterstitial";

    static void Init(const std::string& appKey);
    static void ValidateIntegration();
    static void OnApplicationPause(bool paused);
    static void LoadRewardedVideo();
    static void ShowRewardedVideo(const std::string& placement = DefaultPlacement);
    static bool IsRewardedVideoAvailable();
    static void LoadInterstitial();
    static void ShowInterstitial(const std::string& placement = DefaultInterstitialPlacement);
    static bool IsInterstitialReady();

    // Rewarded video.
    static Event<const AdInfo&>& RewardedVideoOnAdAvailableEvent();
    static Event<>& RewardedVideoOnAdUnavailableEvent();
    static Event<const AdPlacement&, const AdInfo&>& RewardedVideoOnAdRewardedEvent();
    // Interstitial.
    static Event<const AdInfo&>& InterstitialOnAdReadyEvent();
    static Event<const AdError&>& InterstitialOnAdLoadFailedEvent();
    static Event<const AdInfo&>& InterstitialOnAdOpenedEvent();
    static Event<const AdInfo&>& InterstitialOnAdClickedEvent();
    static Event<const AdInfo&>& InterstitialOnAdShowSucceededEvent();
    static Event<const AdError&, const AdInfo&>& InterstitialOnAdShowFailedEvent();
    static Event<const AdInfo&>& InterstitialOnAdClosedEvent();

    // The provider in use, made on first use as described above.
    static AdsProvider& Provider();
    static void SetProvider(std::unique_ptr<AdsProvider> provider);

    // For providers: runs `deliver` on the main loop in the next Early phase (a delivery that
    // posts again is delivered a frame later).
    static void Post(std::function<void()> deliver);

    // Drops the provider, queued events and every handler. Registered as a reset hook.
    static void Reset();
};

}  // namespace engine
