// The wall-clock timer service: creation, ticking, passing, speeding up, saving and loading.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/runtime/Runtime.h"
#include "game/frame/GameManager.h"
#include "game/frame/TimerCounterManager.h"
#include "game/frame/UserPreferences.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::DateTime;

// Checks the timer service against a clock that moves with the stepped frames or is set by hand. A
// timer is made from a start and an end date, but it reports to its listeners only after its
// identifier was put on the update list. From then on each frame brings a tick with the elapsed
// seconds and their share of the whole length, and a pass as well once the end is reached. The
// fixture's recorder stores these calls, so the tests can count them frame by frame. Saving and
// loading go through the player data in UserPreferences.
struct Tick {
    // Seconds since the start of the timer, not seconds left.
    float seconds;
    // Elapsed seconds over the whole length, so 30 of 100 gives 0.3. It is not capped at 1 after
    // the end.
    float fraction;
    std::string id;
};

class TimerServiceTest : public testing_support::EngineTest {
protected:
    // Asks for the instance at every call, so no reference is kept across the Runtime::Reset() in
    // the saving test.
    TimerCounterManager& timers() { return TimerCounterManager::instance(); }
    static DateTime Now() { return DateTime::Now(); }
    // A listener that records every tick and pass.
    TimerListenerPtr Recorder() {
        // Every call makes a new listener, so a test about adding the same one twice must keep the
        // pointer. The actions capture the fixture and write into its vectors.
        auto listener = std::make_shared<TimerListener>();
        listener->SetOneTikTimeAction([this](float s, float f, const std::string& id) { ticks.push_back({s, f, id}); });
        listener->SetOnPassTimeAction([this](const std::string& id) { passes.push_back(id); });
        return listener;
    }
    std::vector<Tick> ticks;
    std::vector<std::string> passes;
};

TEST_F(TimerServiceTest, ListedTimerTicksElapsedSecondsAndFraction) {
    const std::string id = timers().CreateNewTimer(Now().AddSeconds(-30), Now().AddSeconds(70));
    timers().AddListenerToTimer(Recorder(), id);
    timers().AddToUpdate(id);
    // A frame this short hardly moves the clock, so the first tick reads almost exactly the 30
    // seconds set up above.
    Step(1, 0.0001);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0].seconds, 30.0f, 0.01f);
    EXPECT_NEAR(ticks[0].fraction, 0.3f, 0.001f);
    EXPECT_EQ(ticks[0].id, id);
    Step(1, 0.1);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[1].seconds, 30.1f, 0.01f);
    EXPECT_NEAR(ticks[1].fraction, 0.301f, 0.001f);
    EXPECT_TRUE(passes.empty());
}

TEST_F(TimerServiceTest, UnlistedTimersAreNotTicked) {
    const std::string id = timers().CreateNewTimer(Now(), Now().AddSeconds(5));
    timers().AddListenerToTimer(Recorder(), id);
    Step(10);
    EXPECT_TRUE(ticks.empty());
    // This is the full length of the timer, not the time left: it is still 5 after ten frames.
    EXPECT_EQ(timers().GetSecondsFromTimer(id), 5);
}

TEST_F(TimerServiceTest, PassedListedTimerNotifiesEveryFrameUntilRemoved) {
    const std::string id = timers().CreateNewTimer(Now(), Now().AddSeconds(1));
    auto listener = Recorder();
    timers().AddListenerToTimer(listener, id);
    timers().AddListenerToTimer(listener, id);  // the same listener once
    timers().AddToUpdate(id);
    timers().AddToUpdate(id);                   // and the timer listed once
    // Half of the one second passes here. A double listing or a double listener would give 60
    // ticks instead of 30.
    Step(30, 1.0 / 60);
    EXPECT_TRUE(passes.empty());
    EXPECT_EQ(ticks.size(), 30u);
    Step(40, 1.0 / 60);  // the end passes during these frames
    const size_t passed = passes.size();
    // 70 frames at 1/60 s make about 1.17 s, so roughly ten frames lie past the end; 5 is a loose
    // bound that does not depend on rounding at the edge.
    EXPECT_GE(passed, 5u);
    EXPECT_EQ(ticks.size(), 70u);
    Step(3);
    EXPECT_EQ(passes.size(), passed + 3);
    timers().RemoveFromUpdate(id);
    Step(3);
    EXPECT_EQ(passes.size(), passed + 3);
    // Whether a timer has passed can be asked at any time, listed or not.
    EXPECT_TRUE(timers().IsPass(id));
}

TEST_F(TimerServiceTest, SpeedUpPastTheEndPassesNextFrameAndKeepsTheDuration) {
    const std::string id = timers().CreateNewTimer(Now(), Now().AddSeconds(600));
    timers().AddListenerToTimer(Recorder(), id);
    timers().AddToUpdate(id);
    // 900 seconds ahead in a timer of 600 puts the share at about 1.5, while the length reported
    // below stays 600.
    timers().SpeedUpTimerTimeBySeconds(id, 900);
    Step();
    EXPECT_EQ(passes.size(), 1u);
    EXPECT_EQ(timers().GetSecondsFromTimer(id), 600);
    EXPECT_GT(ticks.back().fraction, 1.0f);  // past its end
}

TEST_F(TimerServiceTest, UnknownIdentifiersAreHarmless) {
    for (const std::string id : {"", "never-created"}) {
        SCOPED_TRACE(id);
        // An unknown timer counts as passed, so code waiting on a lost identifier goes on instead
        // of waiting for ever.
        EXPECT_TRUE(timers().IsPass(id));
        EXPECT_EQ(timers().GetSecondsFromTimer(id), 0);
        timers().AddToUpdate(id);
        timers().RemoveFromUpdate(id);
        timers().AddListenerToTimer(Recorder(), id);
        timers().RemoveListenerFromTimer(nullptr, id);
        timers().SpeedUpTimerTimeBySeconds(id, 10);
        timers().UpdateTimareDate(id, Now(), Now());
    }
    // None of the calls above may create or list a timer as a side effect.
    EXPECT_EQ(timers().TimerCount(), 0u);
    EXPECT_EQ(timers().UpdatedCount(), 0u);
}

TEST_F(TimerServiceTest, CreateOrUpdateRedatesKnownTimersAndNamesNewOnes) {
    const std::string id = timers().CreateNewTimer(Now(), Now().AddSeconds(10));
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(timers().CreateTimerOrUpdate(id, Now(), Now().AddSeconds(20)), id);
    EXPECT_EQ(timers().GetSecondsFromTimer(id), 20);
    const std::string fresh = timers().CreateTimerOrUpdate("stale-id", Now(), Now().AddSeconds(5));
    // An unknown identifier is not taken over: the timer gets a new name, and the caller has to
    // store the returned one.
    EXPECT_NE(fresh, "stale-id");
    EXPECT_EQ(timers().GetSecondsFromTimer(fresh), 5);
    EXPECT_TRUE(timers().IsPass("stale-id"));
}

TEST_F(TimerServiceTest, IdleTimerOfNoLengthReportsFinishedNotNaN) {
    const std::string id = timers().CreateNewTimer(Now(), Now());
    timers().AddListenerToTimer(Recorder(), id);
    timers().AddToUpdate(id);
    // With a length of 0 the share would be a division by zero, NaN when the elapsed time is 0
    // too. The same frame must bring both the tick and the pass.
    Step();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_FALSE(std::isnan(ticks[0].fraction));
    EXPECT_EQ(passes.size(), 1u);
}

TEST_F(TimerServiceTest, SavedTimersKeepRunningWhileTheGameIsClosed) {
    const std::string id = timers().CreateNewTimer(Now(), Now().AddSeconds(100));
    timers().CreateNewTimer(Now(), Now().AddSeconds(5));
    timers().Save();
    // A copy, taken before the reset, stands in for the save file between the two runs.
    const PlayerData saved = UserPreferences::instance().playerData;
    ASSERT_EQ(saved.savedTimers.data.size(), 2u);
    EXPECT_EQ(saved.savedTimers.data[0].id, id);  // creation order

    // A new run: the record comes back, 40 s later.
    engine::Runtime::Reset();
    engine::Clock::SetLocalOffsetMinutes(60);
    engine::Clock::SetUtcNow(DateTime::Utc(2026, 12, 26, 9, 0, 40));
    // The record must be back in the preferences before Load(), which reads the timers from there.
    UserPreferences::instance().playerData = saved;
    timers().Load();
    ASSERT_EQ(timers().TimerCount(), 2u);
    // Loading restores the timers but not the update list or the listeners, so their owners have
    // to add both again, as done below.
    EXPECT_EQ(timers().UpdatedCount(), 0u);
    const Timer* timer = timers().GetTimer(id);
    ASSERT_NE(timer, nullptr);
    // The end date is kept as it was, 100 seconds after the start at 9:00:00. At 9:00:40 the first
    // tick therefore reads 40 seconds.
    EXPECT_EQ(timer->targetTimer, DateTime::Utc(2026, 12, 26, 9, 1, 40));
    timers().AddListenerToTimer(Recorder(), id);
    timers().AddToUpdate(id);
    Step(1, 0.0001);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0].seconds, 40.0f, 0.01f);
    // Loaded at 18:20 a timer that ended at 18:10 is passed at once and keeps its identifier.
    engine::Clock::Advance(3600);
    EXPECT_TRUE(timers().IsPass(id));
}

TEST_F(TimerServiceTest, ReadyOneFrameAfterTheMainSceneStarts) {
    timers().InitTimerCounterManager();
    // Neither the initialising nor the call for the main scene sets the flag at once; it comes up
    // during the frames stepped afterwards.
    EXPECT_FALSE(timers().isReady);
    GameManager::instance().OnMainSceneRun();
    EXPECT_FALSE(timers().isReady);
    Step();
    Step();
    EXPECT_TRUE(timers().isReady);
}

TEST_F(TimerServiceTest, RefreshPutsListedTimersBackOnTheClock) {
    const std::string id = timers().CreateNewTimer(Now(), Now().AddSeconds(100));
    timers().AddToUpdate(id);
    engine::Clock::Advance(50);  // time passes without frames (the application was away)
    // The progress is stored as the negative of the seconds left and is not worked out on reading,
    // so it still says -100 although 50 seconds have gone. The refresh brings it to -50.
    EXPECT_NEAR(timers().GetTimer(id)->actualProgress, -100.0f, 0.01f);
    timers().RefreshAllTimers();
    EXPECT_NEAR(timers().GetTimer(id)->actualProgress, -50.0f, 0.01f);
}

}  // namespace
