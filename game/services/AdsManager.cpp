/*
 * Passes the game's requests for advertisements to the SDK and turns the SDK's events into two
 * availability flags and a reward payment. InitService starts a routine that initializes the SDK,
 * subscribes the handlers and then asks for the first advertisements. The show methods consult the
 * flags: they either show and report to analytics, or ask for a load and return. A reward callback
 * moves from the public slot to the pending one when its video is shown, and is run from there by
 * the reward event.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/WebRequest.h"
#include "game/frame/GameConfig.h"
#include "game/frame/NotificationsManager.h"
#include "game/services/GameAnalyticsManager.h"

// The callback is stored before the routine starts, because the routine reads it from the member.
void AdsManager::InitService(std::function<void()> onReady) {
    initCallback = std::move(onReady);
    used = false;
    StartCoroutine(InitSdk());
}

engine::Routine AdsManager::InitSdk() {
    try {
        // A key set beforehand wins; the configured key is used only when the field is empty.
        if (IronSourceAppKey_Android.empty()) IronSourceAppKey_Android = GameConfig::AdsAppKey();
        engine::Ads::Init(IronSourceAppKey_Android);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Advertisements not started: ") + e.what());
        // An exception from the key lookup or from Init ends the routine here, with no handlers
        // subscribed and no loads requested.
        co_return;
    }
    engine::Ads::ValidateIntegration();
    // Subscribing before the two load requests below lets their ready and failed events reach the
    // availability flags.
    AddHandlers();
    co_await engine::Until([] { return true; });
    if (initCallback) initCallback();
    engine::Ads::LoadRewardedVideo();
    engine::Ads::LoadInterstitial();
}

// The flag makes a repeated call harmless. Without it a second InitService would subscribe each
// handler twice. `this` is passed as the owner key, by which RemoveHandlers later finds the
// subscriptions.
void AdsManager::AddHandlers() {
    if (handlersAdded_) return;
    handlersAdded_ = true;
    engine::Ads::RewardedVideoOnAdRewardedEvent().Add(
        [this](const engine::AdPlacement& p, const engine::AdInfo& i) { HandleUserEarnedReward(p, i); }, this);
    engine::Ads::RewardedVideoOnAdAvailableEvent().Add([this](const engine::AdInfo& i) { HandleAdAvailable(i); }, this);
    engine::Ads::RewardedVideoOnAdUnavailableEvent().Add([this] { HandleAdUnavailable(); }, this);
    engine::Ads::InterstitialOnAdReadyEvent().Add([this](const engine::AdInfo& i) { InterstitialOnAdReadyEvent(i); },
                                                  this);
    engine::Ads::InterstitialOnAdLoadFailedEvent().Add(
        [this](const engine::AdError& e) { InterstitialOnAdLoadFailed(e); }, this);
    engine::Ads::InterstitialOnAdOpenedEvent().Add([this](const engine::AdInfo& i) { InterstitialOnAdOpenedEvent(i); },
                                                   this);
    engine::Ads::InterstitialOnAdClickedEvent().Add(
        [this](const engine::AdInfo& i) { InterstitialOnAdClickedEvent(i); }, this);
    engine::Ads::InterstitialOnAdShowSucceededEvent().Add(
        [this](const engine::AdInfo& i) { InterstitialOnAdShowSucceededEvent(i); }, this);
    engine::Ads::InterstitialOnAdShowFailedEvent().Add(
        [this](const engine::AdError& e, const engine::AdInfo& i) { InterstitialOnAdShowFailedEvent(e, i); }, this);
    engine::Ads::InterstitialOnAdClosedEvent().Add([this](const engine::AdInfo& i) { InterstitialOnAdClosedEvent(i); },
                                                   this);
}

// Must mirror AddHandlers event for event: the lambdas capture `this`, so one left subscribed
// would be called on a destroyed manager. Clearing the flag allows a later AddHandlers to
// subscribe again.
void AdsManager::RemoveHandlers() {
    if (!handlersAdded_) return;
    handlersAdded_ = false;
    engine::Ads::RewardedVideoOnAdRewardedEvent().RemoveOwner(this);
    engine::Ads::RewardedVideoOnAdAvailableEvent().RemoveOwner(this);
    engine::Ads::RewardedVideoOnAdUnavailableEvent().RemoveOwner(this);
    engine::Ads::InterstitialOnAdReadyEvent().RemoveOwner(this);
    engine::Ads::InterstitialOnAdLoadFailedEvent().RemoveOwner(this);
    engine::Ads::InterstitialOnAdOpenedEvent().RemoveOwner(this);
    engine::Ads::InterstitialOnAdClickedEvent().RemoveOwner(this);
    engine::Ads::InterstitialOnAdShowSucceededEvent().RemoveOwner(this);
    engine::Ads::InterstitialOnAdShowFailedEvent().RemoveOwner(this);
    engine::Ads::InterstitialOnAdClosedEvent().RemoveOwner(this);
}

void AdsManager::OnDestroy() { RemoveHandlers(); }

void AdsManager::OnApplicationPause(bool paused) { engine::Ads::OnApplicationPause(paused); }

void AdsManager::ShowRewardAd(const std::string& placementName) {
    // The slot is emptied at every request: its callback goes with the video shown now, or nowhere.
    std::function<void()> callback = std::move(rewardAdSucces);
    // A moved-from std::function has an unspecified state, so the slot is emptied explicitly.
    rewardAdSucces = nullptr;
    if (!rewardedVideoAvailability) {
        engine::Ads::LoadRewardedVideo();
        return;
    }
    // Set before the show call, so that a reward event raised during that call already finds its
    // callback.
    pendingReward_ = std::move(callback);
    engine::Ads::ShowRewardedVideo(placementName);
    GameAnalyticsManager::instance().SendRewardedAdStarted(placementName);
}

void AdsManager::ShowInterstitial(const std::string& placementName) {
    if (!interstitialAvailability) {
        engine::Ads::LoadInterstitial();
        return;
    }
    engine::Ads::ShowInterstitial(placementName);
    GameAnalyticsManager::instance().SendInterstitialAdStarted(placementName);
}

engine::Routine AdsManager::ActionIfConnectToNet(std::function<void()> action) {
    const auto request = engine::WebRequest::Get(ConnectivityProbeUrl);
    // The routine resumes once the request is done. The lambda holds its own copy of the request
    // handle.
    co_await engine::Until([request] { return request->isDone(); });
    if (!request->error.empty()) {
        if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get())
            popup->OpenNotification("No internet connection!", Notifications_UI::Callback());
        used = false;
        co_return;
    }
    if (action) action();
}

void AdsManager::HandleUserEarnedReward(const engine::AdPlacement&, const engine::AdInfo&) {
    // Paid once: the callback leaves with the reward.
    std::function<void()> reward = std::move(pendingReward_);
    // The pending slot is cleared before the callback runs. The callback may itself ask for
    // another video, and clearing afterwards would wipe out that new request's reward.
    pendingReward_ = nullptr;
    if (reward) reward();
}

void AdsManager::HandleAdAvailable(const engine::AdInfo&) { rewardedVideoAvailability = true; }
void AdsManager::HandleAdUnavailable() { rewardedVideoAvailability = false; }
void AdsManager::InterstitialOnAdReadyEvent(const engine::AdInfo&) { interstitialAvailability = true; }
void AdsManager::InterstitialOnAdLoadFailed(const engine::AdError&) { interstitialAvailability = false; }
void AdsManager::InterstitialOnAdOpenedEvent(const engine::AdInfo&) {}
void AdsManager::InterstitialOnAdClickedEvent(const engine::AdInfo&) {}
void AdsManager::InterstitialOnAdShowSucceededEvent(const engine::AdInfo&) {}
void AdsManager::InterstitialOnAdShowFailedEvent(const engine::AdError&, const engine::AdInfo&) {}

void AdsManager::InterstitialOnAdClosedEvent(const engine::AdInfo&) {
    // The closed advertisement is used up, so the flag stays down until a ready event reports the
    // next one.
    interstitialAvailability = false;
    engine::Ads::LoadInterstitial();
}
