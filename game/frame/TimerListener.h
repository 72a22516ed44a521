#pragma once
// A pair of callbacks on one timer of the timer service: one for every tick, one once the timer has
// passed (and again every frame while it stays listed). Either may be unset. Listeners are shared
// by their owner and the timers they are added to; owners remove them when they go.
#include <functional>
#include <memory>
#include <string>

class TimerListener {
public:
    // (timer identifier)
    using PassAction = std::function<void(const std::string&)>;
    // (seconds elapsed since the start, elapsed fraction of the duration, timer identifier)
    using TickAction = std::function<void(float, float, const std::string&)>;

    PassAction onPassTimeAction;
    TickAction oneTickTimeAction;

    void SetOnPassTimeAction(PassAction action) { onPassTimeAction = std::move(action); }
    void SetOneTikTimeAction(TickAction action) { oneTickTimeAction = std::move(action); }
};

using TimerListenerPtr = std::shared_ptr<TimerListener>;
