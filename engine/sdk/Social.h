#pragma once
// The social SDK stand-in: initialisation (completing on a later frame, on the main loop) and
// app-activation reports, both written to the analytics sink (kind "social").
#include <functional>

namespace engine {

class Social {
public:
    static bool IsInitialized();
    // Each call starts an initialisation of its own; each completes on the next frame, marks the
    // SDK initialised and then runs its callback.
    static void Init(std::function<void()> onInitComplete = {});
    static void ActivateApp();
    static int activationCount();

    static void Reset();
};

}  // namespace engine
