#pragma once
// Tells the install-attribution service that the game runs: it connects when it starts and on
// every return from a pause. The game does not depend on its success.
#include <string>

#include "game/frame/Singleton.h"

class TenjinManager : public Singleton<TenjinManager> {
public:
    std::string api_Key;  // the service's API key, from the game's settings

    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Google Play store type, opted in, with the single parameter "locale" left out; then connects.
    void TenjinConnect();
    // "StartGame" with the count, to the attribution service and to the engine's own analytics.
    void SendStartGameEvent(int count);

    // The shop's purchases, reported to the attribution service.
    void SendBuyBeginnerPackage(int index);
    void SendBuyGemsEvent(const std::string& offerName, int count);
    void SendBuyItemEvent(const std::string& itemName);
    void SendBuyRecoveryPackage();
};
