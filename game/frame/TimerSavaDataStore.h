#pragma once
// Every timer of the timer service, saved with the player data.
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"

class Timer;

struct TimerCounterSaveModel {
    std::string id;
    std::string startTime;   // time texts
    std::string targetTime;
};
HOLDOUT_JSON(TimerCounterSaveModel, id, startTime, targetTime)

struct TimerSavaDataStore {
    std::vector<TimerCounterSaveModel> data;

    // Rewrites the rows from the timers, in the order given.
    void SaveData(const std::vector<const Timer*>& timers);
    // New timers from the rows, in row order, each with its saved identifier, start and end and its
    // progress refreshed from the clock. A row whose times do not parse (a damaged save) is left
    // out with an error line: its job then reads as finished.
    std::vector<std::unique_ptr<Timer>> GetDecodeTimers() const;
};
HOLDOUT_JSON(TimerSavaDataStore, data)
