// Routines and tasks: when they resume, and when they stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Routine;
using testing_support::EngineTest;

// Coroutines are started on an empty component, and the tests check on which frame each one
// resumes, or that it has stopped. The helper routines write frame numbers or counters into
// variables owned by the test, and Step advances frames and time. As a routine runs up to its
// first wait inside StartCoroutine, the expected values include that first part before any Step.
// The host's enabled and active state decides whether its routines may start or go on.
struct Host : engine::Component {};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The host is made at frame 0, so in these tests the frame number in a log entry equals
        // the number of Steps taken.
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> log;
};

// The wait comes as a factory so that it is created inside the running routine, after "start" is
// logged. The function is taken by value and lives in the coroutine frame across the suspension;
// the log is a reference and must outlive the routine.
Routine Record(std::vector<std::string>& log, std::function<engine::WaitAwaiter()> wait) {
    log.push_back("start@" + std::to_string(engine::Time::frameCount()));
    co_await wait();
    log.push_back("resumed@" + std::to_string(engine::Time::frameCount()));
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
    host->StartCoroutine(Record(log, [] { return engine::NextFrame(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"start@0"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start@0", "resumed@1"}));
}

TEST_F(RoutineTest, UntilAlreadyTrueStillResumesOnALaterFrame) {
    Step();
    // Started on frame 1 with a condition that already holds, it still suspends: the log has one
    // entry until frame 2.
    host->StartCoroutine(Record(log, [] { return engine::Until([] { return true; }); }));
    EXPECT_EQ(log.size(), 1u);
    Step();
    EXPECT_EQ(log.back(), "resumed@2");
}

TEST_F(RoutineTest, UntilIsTestedOncePerFrame) {
    int tests = 0;
    bool ready = false;
    host->StartCoroutine(Record(log, [&] {
        return engine::Until([&] {
            ++tests;
            return ready;
        });
    }));
    Step(3);
    // Three frames give exactly three tests, so the condition is not evaluated at the moment of
    // awaiting. The fourth test is the one that resumes the routine.
    EXPECT_EQ(tests, 3);
    ready = true;
    Step();
    EXPECT_EQ(tests, 4);
    EXPECT_EQ(log.back(), "resumed@4");
}

TEST_F(RoutineTest, GameSecondsFollowTimeScaleRealSecondsDoNot) {
    engine::Time::setTimeScale(0.5f);
    host->StartCoroutine(Record(log, [] { return engine::Seconds(1); }));
    std::vector<std::string> real;
    host->StartCoroutine(Record(real, [] { return engine::RealSeconds(1); }));
    Step(11, 0.1);  // 1.1 s real, 0.55 s of game time
    EXPECT_EQ(real.size(), 2u);
    EXPECT_EQ(log.size(), 1u);
    // Twenty frames make 2.0 s real and, at half speed, 1.0 s of game time, which just completes
    // the wait.
    Step(9, 0.1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterUpdate) {
    host->StartCoroutine(Record(log, [] { return engine::EndOfFrame(); }));
    Step();
    EXPECT_EQ(log.back(), "resumed@1");
}

// Counts before it waits, so the counter reads 1 right after the start and grows by one per frame.
// It has no end of its own and must be stopped from outside.
Routine Loop(int& count) {
    for (;;) {
        ++count;
        co_await engine::NextFrame();
    }
}

TEST_F(RoutineTest, StopsWhenItsHostIsDisabledOrDestroyed) {
    int count = 0;
    host->StartCoroutine(Loop(count));
    Step(2);
    // One from the start and one for each of the two frames.
    EXPECT_EQ(count, 3);
    host->setEnabled(false);
    Step(2);
    EXPECT_EQ(count, 3);

    host->setEnabled(true);
    // Adds 1 at once, making 4, and the destroy frame makes 5. Had the first loop come back to
    // life with the enabling, the total would be higher.
    host->StartCoroutine(Loop(count));
    engine::Object::Destroy(host->gameObject());
    Step(3);
    EXPECT_EQ(count, 5);  // the frame of the destroy still ran once
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    int a = 0, b = 0;
    auto ha = host->StartCoroutine(Loop(a));
    host->StartCoroutine(Loop(b));
    ha.Stop();
    EXPECT_FALSE(ha.IsRunning());
    Step();
    // Stopped before any frame, so only the part run by StartCoroutine counted; the other loop on
    // the same host goes on to 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllCoroutines();
    Step();
    EXPECT_EQ(b, 2);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    log.push_back("child done@" + std::to_string(engine::Time::frameCount()));
}

Routine Parent(std::vector<std::string>& log) {
    // The child runs to its own first wait within this expression, so "child" is logged before any
    // frame passes. Its two waits end on frame 2, and the parent goes on in that same frame.
    co_await Child(log);
    log.push_back("parent@" + std::to_string(engine::Time::frameCount()));
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
    host->StartCoroutine(Parent(log));
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done@2", "parent@2"}));
}

TEST_F(RoutineTest, AllWaitsForEveryRoutine) {
    int a = 0;
    auto first = host->StartCoroutine(Record(log, [] { return engine::Seconds(0.05); }));
    auto second = host->StartCoroutine(Record(log, [] { return engine::Seconds(0.2); }));
    // The handles and the result go in as parameters because parameters are kept in the coroutine
    // frame, whereas a lambda's captures stay in the closure object and would dangle if that died
    // first.
    auto waiter = [](std::vector<engine::RoutineHandle> hs, int& done) -> Routine {
        co_await engine::All(hs);
        done = engine::Time::frameCount();
    };
    host->StartCoroutine(waiter({first, second}, a));
    Step(3, 0.05);
    EXPECT_EQ(a, 0);  // the first has ended, the second not yet
    // Three frames make 0.15 s, and the fourth reaches the 0.2 s of the second routine.
    Step(1, 0.05);
    EXPECT_EQ(a, 4);  // resumed as soon as the second ended, on its frame
}

engine::Task<int> Answer() {
    co_await engine::Delay(200);
    co_return 42;
}

TEST_F(RoutineTest, TasksStartAtOnceAndCanBeAwaited) {
    int got = 0;
    auto user = [](int& out) -> Routine { out = co_await Answer(); };
    host->StartCoroutine(user(got));
    Step(11, 0.02);  // 0.22 s
    EXPECT_EQ(got, 42);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    auto failing = []() -> Routine {
        co_await engine::NextFrame();
        // Thrown on resumption, so it surfaces during Step and not in StartCoroutine. It must be
        // caught there, or it would escape into the test.
        throw std::runtime_error("boom");
    };
    auto h = host->StartCoroutine(failing());
    Step(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(engine::Debug::Contains("boom"));
}

TEST_F(RoutineTest, AnInactiveHostCannotStartRoutines) {
    int count = 0;
    host->gameObject()->SetActive(false);
    auto h = host->StartCoroutine(Loop(count));
    EXPECT_FALSE(h.IsRunning());
    // Loop increments before its first wait, so zero proves that the body was never entered.
    EXPECT_EQ(count, 0);
}

}  // namespace
