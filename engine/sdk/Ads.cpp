/*
 * Passes the static advertising calls to one provider and hands its events to the game's handlers
 * from the main loop. Events arrive through Post as closures; a system in the Early phase ticks
 * the provider, then runs the closures, so a handler is not called from inside Post. The provider
 * and the queue share one state object and the events sit in another. Both objects last for the
 * whole process, so a reset hook empties them instead of destroying them.
 */
#include "engine/sdk/Ads.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/frontend/LaunchOptions.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/SimulatedAds.h"

namespace engine {

namespace {

struct AdsState {
    std::unique_ptr<AdsProvider> provider;
    std::vector<std::function<void()>> queue;
    // The Runtime generation that the delivery system was last added for. Reset leaves this field
    // and hookAdded alone.
    uint64_t generation = 0;
    bool hookAdded = false;
};

AdsState& S() {
    static AdsState s;
    return s;
}

struct AdsEvents {
    Event<const AdInfo&> rewardedAvailable;
    Event<> rewardedUnavailable;
    Event<const AdPlacement&, const AdInfo&> rewarded;
    Event<const AdInfo&> interstitialReady;
    Event<const AdError&> interstitialLoadFailed;
    Event<const AdInfo&> interstitialOpened;
    Event<const AdInfo&> interstitialClicked;
    Event<const AdInfo&> interstitialShowSucceeded;
    Event<const AdError&, const AdInfo&> interstitialShowFailed;
    Event<const AdInfo&> interstitialClosed;
};

AdsEvents& E() {
    static AdsEvents e;
    return e;
}

// The provider ticks before the queue is taken, so what it posts during Tick still goes out in
// this frame. There may be no provider yet, since Post alone is enough to start this system.
void Deliver() {
    auto& s = S();
    if (s.provider) s.provider->Tick(Time::unscaledDeltaTime());
    // What a handler posts while we deliver waits for the next frame.
    std::vector<std::function<void()>> batch;
    // The swap also keeps the loop valid: a handler that posts grows the emptied queue, not the
    // vector being walked.
    batch.swap(s.queue);
    for (auto& deliver : batch) deliver();
}

// Two guards with different lifetimes: the reset hook is registered once per process, the system
// once per Runtime generation. Adding the system twice in one generation would tick the provider
// twice a frame.
void EnsureSystem() {
    auto& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Runtime::AddResetHook([] { Ads::Reset(); });
    }
    if (s.generation == Runtime::Generation()) return;
    s.generation = Runtime::Generation();
    // After input (the overlay reads clicks), before the UI and the game's updates.
    Runtime::AddSystem(FramePhase::Early, 50, [] { Deliver(); });
}

std::unique_ptr<AdsProvider> MakeDefaultProvider() {
    const std::string& mode = LaunchOptions::Current().ads;
    auto fill = ParseAdFill(mode);
    if (!fill) {
        Debug::LogWarning("Unknown advertisement mode \"" + mode + "\"; using \"fill\"");
        fill = AdFill::Fill;
    }
    // SDL_WasInit returns the mask of the asked subsystems that are running, so zero means there
    // is no video to draw an overlay on.
    const bool window = !Application::isHeadless() && SDL_WasInit(SDL_INIT_VIDEO) != 0;
    return std::make_unique<SimulatedAdsProvider>(*fill, window ? AdPresentation::Overlay : AdPresentation::Automatic);
}

}  // namespace

// The reference holds until SetProvider or Reset destroys the provider, so fetch it again rather
// than keep it.
AdsProvider& Ads::Provider() {
    EnsureSystem();
    auto& s = S();
    if (!s.provider) s.provider = MakeDefaultProvider();
    return *s.provider;
}

// Destroys the previous provider but keeps the closures already queued. After a null argument the
// next Provider call makes the default one.
void Ads::SetProvider(std::unique_ptr<AdsProvider> provider) {
    EnsureSystem();
    S().provider = std::move(provider);
}

void Ads::Post(std::function<void()> deliver) {
    EnsureSystem();
    // An empty std::function throws when called, so it is dropped here, before it can interrupt
    // Deliver.
    if (deliver) S().queue.push_back(std::move(deliver));
}

void Ads::Init(const std::string& appKey) { Provider().Init(appKey); }
void Ads::ValidateIntegration() { Provider().ValidateIntegration(); }
void Ads::OnApplicationPause(bool paused) { Provider().OnApplicationPause(paused); }
void Ads::LoadRewardedVideo() { Provider().LoadRewardedVideo(); }
void Ads::ShowRewardedVideo(const std::string& placement) { Provider().ShowRewardedVideo(placement); }
bool Ads::IsRewardedVideoAvailable() { return Provider().IsRewardedVideoAvailable(); }
void Ads::LoadInterstitial() { Provider().LoadInterstitial(); }
void Ads::ShowInterstitial(const std::string& placement) { Provider().ShowInterstitial(placement); }
bool Ads::IsInterstitialReady() { return Provider().IsInterstitialReady(); }

Event<const AdInfo&>& Ads::RewardedVideoOnAdAvailableEvent() { return E().rewardedAvailable; }
Event<>& Ads::RewardedVideoOnAdUnavailableEvent() { return E().rewardedUnavailable; }
Event<const AdPlacement&, const AdInfo&>& Ads::RewardedVideoOnAdRewardedEvent() { return E().rewarded; }
Event<const AdInfo&>& Ads::InterstitialOnAdReadyEvent() { return E().interstitialReady; }
Event<const AdError&>& Ads::InterstitialOnAdLoadFailedEvent() { return E().interstitialLoadFailed; }
Event<const AdInfo&>& Ads::InterstitialOnAdOpenedEvent() { return E().interstitialOpened; }
Event<const AdInfo&>& Ads::InterstitialOnAdClickedEvent() { return E().interstitialClicked; }
Event<const AdInfo&>& Ads::InterstitialOnAdShowSucceededEvent() { return E().interstitialShowSucceeded; }
Event<const AdError&, const AdInfo&>& Ads::InterstitialOnAdShowFailedEvent() { return E().interstitialShowFailed; }
Event<const AdInfo&>& Ads::InterstitialOnAdClosedEvent() { return E().interstitialClosed; }

// The provider goes before the queue is cleared, so closures posted while it is being destroyed
// are discarded too.
void Ads::Reset() {
    auto& s = S();
    s.provider.reset();
    s.queue.clear();
    auto& e = E();
    e.rewardedAvailable.Clear();
    e.rewardedUnavailable.Clear();
    e.rewarded.Clear();
    e.interstitialReady.Clear();
    e.interstitialLoadFailed.Clear();
    e.interstitialOpened.Clear();
    e.interstitialClicked.Clear();
    e.interstitialShowSucceeded.Clear();
    e.interstitialShowFailed.Clear();
    e.interstitialClosed.Clear();
}

}  // namespace engine
