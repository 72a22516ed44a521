#pragma once
// Rewarded advertisements by placement, with one success-callback slot, and interstitials.
//
// Built so far: the start routine that the game manager's readiness wait sets off. Still to come
// with the services issue: the SDK's event handlers, placements, the reward slot, interstitials and
// the connectivity probe.
#include <functional>

#include "game/frame/Singleton.h"

class AdsManager : public Singleton<AdsManager> {
public:
    std::function<void()> initCallback;
    bool used = false;

    // Stores the callback and starts the SDK; the callback runs once the start routine has ended.
    void InitService(std::function<void()> onReady);

private:
    engine::Routine InitSdk();
};
