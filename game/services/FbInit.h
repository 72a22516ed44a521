#pragma once
// Starts the social SDK and reports each activation of the app to it: when created and on every
// return from a pause. Its object survives scene loads.
#include "engine/runtime/Component.h"

class FbInit : public engine::Component {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    static void ActivateOrInitialize();
};
