/*
 * Does the arithmetic of one timer, measuring from its end, so that values are negative before it.
 * RefreshProgress works the progress out from the clock, Advance adds frame time between
 * refreshes, and both finish in UpdatePercent so the fraction follows.
 */
#include "game/frame/Timer.h"

#include <algorithm>

#include "engine/cipher/Guid.h"

std::string Timer::Init(const engine::DateTime& start, const engine::DateTime& end) {
    timerCounter_id = engine::Guid::NewGuid();
    startTime = start;
    targetTimer = end;
    timerValue = static_cast<float>((start - end).TotalSeconds());
    // Progress 0 reads as being at the end, so a new timer needs a RefreshProgress before its
    // progress means anything.
    actualProgress = 0;
    actualPercentProgress = 0;
    return timerCounter_id;
}

void Timer::SetDate(const engine::DateTime& start, const engine::DateTime& end) {
    startTime = start;
    targetTimer = end;
    timerValue = static_cast<float>((start - end).TotalSeconds());
    RefreshProgress();
}

void Timer::RefreshProgress() {
    timerValue = static_cast<float>((startTime - targetTimer).TotalSeconds());
    // A 60-second timer 15 seconds after its start has timerValue -60 and actualProgress -45, a
    // fraction of 0.75. Six seconds past the end it is 6 / -60 = -0.1; nothing clamps it.
    actualProgress = static_cast<float>((engine::DateTime::Now() - targetTimer).TotalSeconds());
    UpdatePercent();
}

void Timer::SpeedUpBySeconds(int seconds) {
    startTime = startTime.AddSeconds(-static_cast<double>(seconds));
    targetTimer = targetTimer.AddSeconds(-static_cast<double>(seconds));
    RefreshProgress();
}

void Timer::Advance(float deltaSeconds) {
    actualProgress += deltaSeconds;
    UpdatePercent();
}

// At the exact end moment the timer has not passed yet.
bool Timer::IsPass() const { return engine::DateTime::Now() > targetTimer; }

void Timer::AddListener(const TimerListenerPtr& listener) {
    if (!listener) return;
    if (std::find(timerListeners.begin(), timerListeners.end(), listener) != timerListeners.end()) return;
    timerListeners.push_back(listener);
}

void Timer::RemoveListener(const TimerListenerPtr& listener) {
    const auto it = std::find(timerListeners.begin(), timerListeners.end(), listener);
    if (it != timerListeners.end()) timerListeners.erase(it);
}

void Timer::UpdatePercent() {
    // A timer whose start is its end (the idle timer a slot keeps) is at its end: fraction 0,
    // rather than the 0/0 that would reach every display as NaN.
    actualPercentProgress = timerValue != 0 ? actualProgress / timerValue : 0.0f;
}
