/*
 * Turns each unscaled step into the frame's deltas and running totals, counting a negative step as
 * zero.
 */
#include "engine/runtime/Time.h"

namespace engine {

void Time::BeginFrame(double unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
    // A scale set later in the frame first counts at the next BeginFrame; 0.02 s at scale 0.5
    // gives 0.01 s.
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledSeconds;
    time_ += static_cast<double>(deltaTime_);
}

void Time::Reset() {
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    time_ = 0;
    unscaledTime_ = 0;
    targetFrameRate_ = -1;
}

}  // namespace engine
