#pragma once
// One wall-clock timer of the timer service: a start and an end in local time, and a progress kept
// in single precision as the rooms' displays expect it. The progress advances by frame time while
// the timer is ticked and is put back on the clock by every refresh; whether it has passed always
// reads the clock.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/frame/TimerListener.h"

class Timer {
public:
    std::string timerCounter_id;  // a random GUID text
    engine::DateTime startTime;
    engine::DateTime targetTimer;
    float actualProgress = 0;         // seconds from the end to now: negative before the end
    float actualPercentProgress = 0;  // actualProgress / timerValue: 1 at the start, 0 at the end
    float timerValue = 0;             // seconds from the end to the start (minus the duration)
    std::vector<TimerListenerPtr> timerListeners;

    // A new identifier, start and end stored, progress 0. Returns the identifier.
    std::string Init(const engine::DateTime& start, const engine::DateTime& end);
    void SetDate(const engine::DateTime& start, const engine::DateTime& end);
    void RefreshProgress();
    // Start and end move `seconds` earlier; the duration stays.
    void SpeedUpBySeconds(int seconds);
    // One frame of ticking: the progress moves on by the frame time.
    void Advance(float deltaSeconds);
    bool IsPass() const;

    // Ignored when that very listener is already present.
    void AddListener(const TimerListenerPtr& listener);
    void RemoveListener(const TimerListenerPtr& listener);

private:
    void UpdatePercent();
};
