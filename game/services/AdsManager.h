#pragma once
// The single gateway between the game and the advertising SDK: it starts the SDK, keeps track of
// whether a rewarded video and an interstitial are ready, shows them under a placement name,
// reports each show to analytics, and pays the feature that asked for a rewarded video.
//
// The reward contract: a rewarded feature puts its callback into `rewardAdSucces`, then calls
// ShowRewardAd with its placement name. The callback runs exactly once when the advertisement shown
// for that request pays out, and never otherwise: not when no video is available (the SDK is only
// asked to load one), not when the player closes the video early, and not for a later stray reward
// report. The callback travels with the advertisement it was given to, so a request made meanwhile
// by another feature cannot receive it. A second request before the first video has paid replaces
// the first: only the second feature is paid.
#include <functional>
#include <string>

#include "engine/runtime/Routine.h"
#include "game/frame/Singleton.h"

namespace engine {
struct AdError;
struct AdInfo;
struct AdPlacement;
}  // namespace engine

class AdsManager : public Singleton<AdsManager> {
public:
    // The public address the connectivity probe asks.
    static constexpr const char* ConnectivityProbeUrl = "https://www.google.com";

    std::string IronSourceAppKey_Android;  // the SDK's application key, from the game's settings
    std::function<void()> rewardAdSucces;  // the caller's callback for its next rewarded show
    std::function<void()> initCallback;
    bool used = false;  // a hold flag the item-details panel reads before it closes
    bool rewardedVideoAvailability = false;
    bool interstitialAvailability = false;

    // Stores the callback and starts the SDK; the callback runs once the start routine has ended.
    void InitService(std::function<void()> onReady);
    // Shows a rewarded video when one is available (and sends "ads:rewarded:start:" + placement);
    // otherwise only asks the SDK to load one.
    void ShowRewardAd(const std::string& placementName);
    // Shows an interstitial when one is ready (and sends "ads:interstitial:start:" + placement);
    // otherwise only asks the SDK to load one.
    void ShowInterstitial(const std::string& placementName);
    void OnRewardSucces(std::function<void()> callback) { rewardAdSucces = std::move(callback); }
    // A routine to start on the manager: probes the connection, then runs the action, or shows
    // "No internet connection!" and clears `used`.
    engine::Routine ActionIfConnectToNet(std::function<void()> action);

    // True while a rewarded video shown for a request has not yet paid or been replaced.
    bool HasPendingReward() const { return static_cast<bool>(pendingReward_); }

    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // SDK events.
    void HandleUserEarnedReward(const engine::AdPlacement& placement, const engine::AdInfo& info);
    void HandleAdAvailable(const engine::AdInfo& info);
    void HandleAdUnavailable();
    void InterstitialOnAdReadyEvent(const engine::AdInfo& info);
    void InterstitialOnAdLoadFailed(const engine::AdError& error);
    void InterstitialOnAdOpenedEvent(const engine::AdInfo& info);
    void InterstitialOnAdClickedEvent(const engine::AdInfo& info);
    void InterstitialOnAdShowSucceededEvent(const engine::AdInfo& info);
    void InterstitialOnAdShowFailedEvent(const engine::AdError& error, const engine::AdInfo& info);
    void InterstitialOnAdClosedEvent(const engine::AdInfo& info);

private:
    engine::Routine InitSdk();
    void AddHandlers();
    void RemoveHandlers();

    std::function<void()> pendingReward_;  // the callback of the rewarded video on screen
    bool handlersAdded_ = false;
};
