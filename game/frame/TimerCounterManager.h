#pragma once
// The one timer service of the game. Every job that takes real time asks it for a timer defined by a
// wall-clock start and end and keeps the timer's identifier in its own saved data; since timers are
// saved with the player data, a job goes on while the application is closed. Only timers on the
// per-frame list are ticked. Timers are never deleted.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/frame/Singleton.h"
#include "game/frame/Timer.h"

class TimerCounterManager : public Singleton<TimerCounterManager> {
public:
    bool isReady = false;

    // Registers the main-scene action, which sets `isReady` one frame after the main scene starts.
    void InitTimerCounterManager();

    // A new unlisted timer; returns its identifier.
    std::string CreateNewTimer(const engine::DateTime& start, const engine::DateTime& end);
    // Re-dates a known timer and returns `id`; otherwise creates one and returns the new identifier.
    std::string CreateTimerOrUpdate(const std::string& id, const engine::DateTime& start, const engine::DateTime& end);
    void UpdateTimareDate(const std::string& id, const engine::DateTime& start, const engine::DateTime& end);
    // Refreshes the timer from the clock and lists it for ticking, once.
    void AddToUpdate(const std::string& id);
    void RemoveFromUpdate(const std::string& id);
    void AddListenerToTimer(const TimerListenerPtr& listener, const std::string& id);
    void RemoveListenerFromTimer(const TimerListenerPtr& listener, const std::string& id);
    // True for an identifier that names no timer.
    bool IsPass(const std::string& id) const;
    // The duration in whole seconds; 0 for an identifier that names no timer.
    int GetSecondsFromTimer(const std::string& id) const;
    void SpeedUpTimerTimeBySeconds(const std::string& id, int seconds);
    // Puts every listed timer back on the clock (when the application regains focus).
    void RefreshAllTimers();

    // Hands every timer to the player data's timer store.
    void Save();
    // Enters the saved timers, none of them listed. Called once, by the game manager's load.
    void Load();

    // Read access for the other parts and for tests.
    const Timer* GetTimer(const std::string& id) const;
    size_t TimerCount() const { return order_.size(); }
    size_t UpdatedCount() const { return updatedTimers_.size(); }
    bool IsListed(const std::string& id) const;

    void Update() override;

private:
    Timer* Find(const std::string& id) const;
    void Enter(std::unique_ptr<Timer> timer);
    engine::Routine WaitAndSetReady();

    // The table identifier -> timer, in creation order (the order saves are written in).
    std::vector<std::unique_ptr<Timer>> order_;
    std::unordered_map<std::string, Timer*> timers_;
    std::vector<Timer*> updatedTimers_;
    uint64_t listChanges_ = 0;  // additions to and removals from the per-frame list
    engine::RoutineHandle readyRoutine_;
};
