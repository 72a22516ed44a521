#pragma once
// One operation per analytics design event.
//
// Built so far: starting the analytics service at the beginning of the start-up. Still to come with
// the services issue: the design events.
#include "game/frame/Singleton.h"

class GameAnalyticsManager : public Singleton<GameAnalyticsManager> {
public:
    // Starts the analytics SDK (its configuration is the SDK's own).
    static void InitializeSdk();
};
