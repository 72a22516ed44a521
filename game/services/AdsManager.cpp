#include "game/services/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/sdk/Ads.h"
#include "game/frame/GameConfig.h"

void AdsManager::InitService(std::function<void()> onReady) {
    initCallback = std::move(onReady);
    used = false;
    StartCoroutine(InitSdk());
}

engine::Routine AdsManager::InitSdk() {
    try {
        engine::Ads::Init(GameConfig::AdsAppKey());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Advertisements not started: ") + e.what());
        co_return;
    }
    engine::Ads::ValidateIntegration();
    co_await engine::Until([] { return true; });
    if (initCallback) initCallback();
    engine::Ads::LoadRewardedVideo();
    engine::Ads::LoadInterstitial();
}
