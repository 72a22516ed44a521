/*
 * Turns timers into text rows for the player data and back. Just the identifier and the two dates
 * are kept: progress comes from the clock on loading, and listeners have to be added again.
 */
#include "game/frame/TimerSavaDataStore.h"

#include "engine/core/Debug.h"
#include "game/frame/TimeText.h"
#include "game/frame/Timer.h"

void TimerSavaDataStore::SaveData(const std::vector<const Timer*>& timers) {
    data.clear();
    data.reserve(timers.size());
    for (const Timer* timer : timers)
        data.push_back({timer->timerCounter_id, TimeText::Write(timer->startTime), TimeText::Write(timer->targetTimer)});
}

std::vector<std::unique_ptr<Timer>> TimerSavaDataStore::GetDecodeTimers() const {
    std::vector<std::unique_ptr<Timer>> timers;
    timers.reserve(data.size());
    for (const auto& row : data) {
        const auto start = TimeText::Read(row.startTime);
        const auto end = TimeText::Read(row.targetTime);
        if (!start || !end || row.id.empty()) {
            engine::Debug::LogError("Saved timer '" + row.id + "' has unreadable times and is skipped");
            continue;
        }
        auto timer = std::make_unique<Timer>();
        timer->SetDate(*start, *end);
        // Set directly because Init would draw a new identifier, and the one a job keeps in its
        // own saved data would no longer find the timer.
        timer->timerCounter_id = row.id;
        timers.push_back(std::move(timer));
    }
    return timers;
}
