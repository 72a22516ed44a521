/*
 * Owns the timers and ticks the listed ones each frame. `order_` holds the objects, `timers_`
 * finds them by identifier, and `updatedTimers_` is the subset that Update advances. The last two
 * keep plain pointers, which stay good because nothing is taken out of `order_`. Created and
 * loaded timers start unlisted, so a job must call AddToUpdate before its listeners are told
 * anything.
 */
#include "game/frame/TimerCounterManager.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"

void TimerCounterManager::InitTimerCounterManager() {
    GameManager::instance().RegisterOnMainSceneRun([this] {
        // A wait still pending from an earlier run is stopped first, so that just one is left.
        if (readyRoutine_) StopCoroutine(readyRoutine_);
        readyRoutine_ = StartCoroutine(WaitAndSetReady());
    });
}

engine::Routine TimerCounterManager::WaitAndSetReady() {
    co_await engine::NextFrame();
    isReady = true;
}

Timer* TimerCounterManager::Find(const std::string& id) const {
    if (id.empty()) return nullptr;
    const auto it = timers_.find(id);
    return it == timers_.end() ? nullptr : it->second;
}

// Takes ownership. For a known identifier the dates are copied into the existing timer and the
// incoming one is destroyed on return, so pointers to the existing timer and its listeners stay in
// place.
void TimerCounterManager::Enter(std::unique_ptr<Timer> timer) {
    if (Timer* existing = Find(timer->timerCounter_id)) {
        // The same identifier again keeps its place in the table and on the per-frame list.
        existing->startTime = timer->startTime;
        existing->targetTimer = timer->targetTimer;
        existing->RefreshProgress();
        return;
    }
    // The plain pointer is taken before the move empties `timer`. Growth of `order_` moves the
    // owners, not the timers, so the pointer stays good.
    timers_[timer->timerCounter_id] = timer.get();
    order_.push_back(std::move(timer));
}

std::string TimerCounterManager::CreateNewTimer(const engine::DateTime& start, const engine::DateTime& end) {
    auto timer = std::make_unique<Timer>();
    const std::string id = timer->Init(start, end);
    Enter(std::move(timer));
    return id;
}

std::string TimerCounterManager::CreateTimerOrUpdate(const std::string& id, const engine::DateTime& start,
                                                     const engine::DateTime& end) {
    if (Timer* timer = Find(id)) {
        timer->SetDate(start, end);
        return id;
    }
    // An unknown `id` is not reused, since Init draws a fresh one; the caller must store what is
    // returned.
    return CreateNewTimer(start, end);
}

void TimerCounterManager::UpdateTimareDate(const std::string& id, const engine::DateTime& start,
                                           const engine::DateTime& end) {
    if (Timer* timer = Find(id)) timer->SetDate(start, end);
}

void TimerCounterManager::AddToUpdate(const std::string& id) {
    Timer* timer = Find(id);
    if (!timer) return;
    // An unlisted timer is not advanced, so its progress may be old. The refresh also runs when
    // the timer is already listed.
    timer->RefreshProgress();
    if (std::find(updatedTimers_.begin(), updatedTimers_.end(), timer) == updatedTimers_.end()) {
        updatedTimers_.push_back(timer);
        // Counted just when the list really changes; Update compares this number to learn whether
        // its copy is still current.
        ++listChanges_;
    }
}

void TimerCounterManager::RemoveFromUpdate(const std::string& id) {
    Timer* timer = Find(id);
    if (!timer) return;
    const auto it = std::find(updatedTimers_.begin(), updatedTimers_.end(), timer);
    if (it != updatedTimers_.end()) {
        updatedTimers_.erase(it);
        ++listChanges_;
    }
}

void TimerCounterManager::AddListenerToTimer(const TimerListenerPtr& listener, const std::string& id) {
    if (Timer* timer = Find(id)) timer->AddListener(listener);
}

void TimerCounterManager::RemoveListenerFromTimer(const TimerListenerPtr& listener, const std::string& id) {
    if (!listener) return;
    if (Timer* timer = Find(id)) timer->RemoveListener(listener);
}

bool TimerCounterManager::IsPass(const std::string& id) const {
    const Timer* timer = Find(id);
    return !timer || timer->IsPass();
}

int TimerCounterManager::GetSecondsFromTimer(const std::string& id) const {
    const Timer* timer = Find(id);
    // timerValue is minus the duration, hence the absolute value: -90.5 gives 90. This is the
    // whole duration, not the time left.
    return timer ? static_cast<int>(std::floor(std::fabs(timer->timerValue))) : 0;
}

void TimerCounterManager::SpeedUpTimerTimeBySeconds(const std::string& id, int seconds) {
    if (Timer* timer = Find(id)) timer->SpeedUpBySeconds(seconds);
}

void TimerCounterManager::RefreshAllTimers() {
    for (Timer* timer : updatedTimers_) timer->RefreshProgress();
}

void TimerCounterManager::Save() {
    std::vector<const Timer*> timers;
    timers.reserve(order_.size());
    // The pointers are borrowed for the call; SaveData copies the values into text rows.
    for (const auto& timer : order_) timers.push_back(timer.get());
    UserPreferences::instance().playerData.savedTimers.SaveData(timers);
}

void TimerCounterManager::Load() {
    // If two rows carry the same identifier, Enter gives the timer the dates of the later one.
    for (auto& timer : UserPreferences::instance().playerData.savedTimers.GetDecodeTimers()) Enter(std::move(timer));
}

const Timer* TimerCounterManager::GetTimer(const std::string& id) const { return Find(id); }

bool TimerCounterManager::IsListed(const std::string& id) const {
    const Timer* timer = Find(id);
    return timer && std::find(updatedTimers_.begin(), updatedTimers_.end(), timer) != updatedTimers_.end();
}

void TimerCounterManager::Update() {
    if (updatedTimers_.empty()) return;
    const float delta = engine::Time::deltaTime();
    // Listeners take timers off the list (and add others) while being told; a timer taken off is
    // not told again this frame, one added waits for the next.
    const std::vector<Timer*> listed = updatedTimers_;
    const uint64_t changesBefore = listChanges_;
    // One reading of the clock for the frame: every timer is judged against the same moment.
    const engine::DateTime now = engine::DateTime::Now();
    for (Timer* timer : listed) {
        // Only a listener can have changed the list; until one did, every timer is still listed.
        if (listChanges_ != changesBefore &&
            std::find(updatedTimers_.begin(), updatedTimers_.end(), timer) == updatedTimers_.end())
            continue;
        timer->Advance(delta);
        if (timer->timerListeners.empty()) continue;
        const std::string id = timer->timerCounter_id;
        // Both values count from the end, so their difference is the time since the start: for -60
        // and -45 it is 15 seconds, and the fraction below is 1 - 0.75 = 0.25.
        const float seconds = std::fabs(timer->timerValue - timer->actualProgress);
        const float fraction = 1.0f - timer->actualPercentProgress;
        // A callback may add or remove listeners on this very timer, which would upset a loop over
        // the original. The copy also keeps a removed listener alive until the loops are done.
        const std::vector<TimerListenerPtr> listeners = timer->timerListeners;
        for (const auto& listener : listeners)
            if (listener && listener->oneTickTimeAction) listener->oneTickTimeAction(seconds, fraction, id);
        // Judged by the clock, not by the summed progress. The end is read after the ticks, so a
        // date changed by a tick callback already counts.
        if (now > timer->targetTimer) {
            for (const auto& listener : listeners)
                if (listener && listener->onPassTimeAction) listener->onPassTimeAction(id);
        }
    }
}
