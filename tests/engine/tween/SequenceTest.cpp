// Sequences and delayed calls: placement on the timeline, callbacks at their times, loops.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Time;
using engine::Tween;
using engine::Tweens;
using testing_support::EngineTest;

// A power of two, so summed frame times carry no rounding error and a callback due at 0.25 s is
// reached on exactly the second frame, not one later.
constexpr double kDt = 0.125;

// An angle in degrees as a signed turn from zero.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

class SequenceTest : public EngineTest {};

// Each callback fires once, on the frame its time is reached, in the sequence's own clock.
TEST_F(SequenceTest, CallbacksFireOnceAtTheirTimesInScaledAndRealTime) {
    struct Case {
        bool unscaled;
        float timeScale;
    };
    // The first case runs game time at double speed. The other two run in real time, where neither
    // a slowed nor a stopped game clock may shift the callbacks.
    for (const Case c : {Case{false, 2.0f}, Case{true, 0.5f}, Case{true, 0.0f}}) {
        // Each case starts with an empty runtime, and the time scale is set only after the reset.
        // Each case's sequence has ended before its captured locals go out of scope.
        engine::Runtime::Reset();
        Time::setTimeScale(c.timeScale);
        std::map<std::string, std::vector<double>> fired;
        auto now = [&] { return c.unscaled ? Time::unscaledTime() : Time::time(); };
        float value = 0;
        const double startedAt = now();
        Tweens::Sequence()
            .AppendCallback([&] { fired["start"].push_back(now() - startedAt); })
            .Append(Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f))
            .AppendCallback([&] { fired["after move"].push_back(now() - startedAt); })
            .AppendInterval(0.5f)
            .AppendCallback([&] { fired["end"].push_back(now() - startedAt); })
            .InsertCallback(0.25f, [&] { fired["quarter"].push_back(now() - startedAt); })
            .OnComplete([&] { fired["complete"].push_back(now() - startedAt); })
            .SetUpdate(c.unscaled);
        Step(40, kDt);  // well past the end in either clock
        // A callback at time zero still waits for the first update, so "start" is expected one
        // frame in: 0.125 * 2 = 0.25 s of game time, or 0.125 s of real time. The other times are
        // whole multiples of either frame.
        const double frame = kDt * (c.unscaled ? 1.0 : c.timeScale);
        const std::map<std::string, double> expected = {
            {"start", frame}, {"quarter", 0.25}, {"after move", 1.0}, {"end", 1.5}, {"complete", 1.5}};
        for (const auto& [name, at] : expected) {
            // The size must be asserted before element 0 is read, because looking up a callback
            // that did not fire creates an empty vector.
            ASSERT_EQ(fired[name].size(), 1u) << name << " unscaled=" << c.unscaled;
            EXPECT_NEAR(fired[name][0], at, 1e-6) << name << " unscaled=" << c.unscaled;
        }
        EXPECT_FLOAT_EQ(value, 1.0f);
    }
}

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
    GameObject* go = GameObject::Create("panel");
    engine::Transform* t = go->transform();
    engine::Sequence s = Tweens::Sequence();
    // Before the Prepend, the first move and the joined scale fill 0 to 1 s, the second move 1 to
    // 2 s and the inserted one 0.5 to 1 s. The Prepend then shifts all of them later by its own
    // 0.5 s.
    s.Append(Tweens::MoveX(t, 1, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::ScaleX(t, 2, 1.0f).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(t, 3, 1.0f).SetEase(Ease::Linear))  // starts where the first ended
        .Insert(0.5f, Tweens::MoveY(t, 4, 0.5f).SetEase(Ease::Linear))
        .Prepend(Tweens::ScaleY(t, 5, 0.5f).SetEase(Ease::Linear));
    // 0.5 prepended plus two appended seconds. The joined and inserted tweens run alongside the
    // moves and add no length.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Step(4, kDt);  // 0.5 s: the prepended scale is done, nothing else has begun
    EXPECT_NEAR(t->localScale().y, 5.0f, 1e-5f);
    EXPECT_NEAR(t->position().x, 0.0f, 1e-5f);
    Step(4, kDt);  // 1.0 s
    EXPECT_NEAR(t->position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(t->position().y, 0.0f, 1e-5f);
    Step(4, kDt);  // 1.5 s
    EXPECT_NEAR(t->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(t->localScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(t->position().y, 4.0f, 1e-5f);
    Step(4, kDt);  // 2.0 s
    // Half-way from 1 to 3. The second move has to read its start value when its turn comes; had
    // it kept the 0 from when it was made, x would be 1.5 here.
    EXPECT_NEAR(t->position().x, 2.0f, 1e-5f);
    Step(4, kDt);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-5f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ANestedDelayMovesItsStart) {
    float value = 0;
    int done = 0;
    // The interval and the tween's own delay add up, so the value moves from 0.5 s to 1.0 s. Six
    // frames make 0.75 s, the middle of that span.
    Tweens::Sequence()
        .AppendInterval(0.25f)
        .Append(Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetDelay(0.25f)
                    .OnComplete([&] { ++done; }));
    Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, ARestartingLoopPutsItsTweensBackAndRunsItsCallbacksAgain) {
    float value = 0;
    int calls = 0, stepsCompleted = 0;
    Tween s = Tweens::Sequence()
                  .Append(Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).SetEase(Ease::Linear))
                  .AppendCallback([&] { ++calls; })
                  .SetLoops(3)
                  .OnStepComplete([&] { ++stepsCompleted; });
    Step(5, kDt);  // 0.625 s: the second loop has begun
    // The second loop is 0.125 s into its 0.5 s, a quarter of the way from 0. Without putting the
    // value back, the tween would start from the 1 the first loop left and stay there.
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(calls, 1);
    Step(20, kDt);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(stepsCompleted, 3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AnEndlessShakeAfterAPauseRestsDuringThePause) {
    GameObject* box = GameObject::Create("box");
    engine::Transform* t = box->transform();
    // One loop lasts 2.5 s: 0.5 s of rest, then 2 s of shaking.
    Tweens::Sequence()
        .AppendInterval(0.5f)
        .Append(Tweens::ShakeRotation(t, 2.0f, engine::Vector3{0, 0, 5}))
        .SetLoops(-1);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(t->localEulerAngles().z, 0.0f);
    bool shook = false;
    // Samples frames from 0.375 s to 2.25 s and keeps any hit, since a shake may pass close to
    // zero on a single frame.
    for (int i = 0; i < 16; ++i) {
        Step(1, kDt);
        shook = shook || std::fabs(Signed(t->localEulerAngles().z)) > 0.1f;
    }
    EXPECT_TRUE(shook);
    Step(3, kDt);  // 2.625 s: in the second loop's pause
    // A tiny negative angle can read as nearly 360, so it is turned into a signed one before being
    // compared with zero.
    EXPECT_NEAR(Signed(t->localEulerAngles().z), 0.0f, 1e-3f);
}

TEST_F(SequenceTest, AKilledSequenceCallsNothingBack) {
    int calls = 0;
    float value = 0;
    Tween s = Tweens::Sequence()
                  .Append(Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                              .OnComplete([&] { ++calls; }))
                  .AppendCallback([&] { ++calls; })
                  .OnComplete([&] { ++calls; });
    Step(2, kDt);
    // Killed at 0.25 s, before anything has completed. The nested tween's completion, the appended
    // callback and the sequence's own completion share one counter, so a call from any of them
    // would show.
    s.Kill();
    Step(20, kDt);
    EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, ADelayedCallRunsInRealTimeByDefault) {
    int calls = 0;
    Time::setTimeScale(0);
    // With the game clock stopped, only real time can bring this call due: the fourth frame
    // reaches 0.5 s.
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Step(3, kDt);
    EXPECT_EQ(calls, 0);
    Step(1, kDt);
    EXPECT_EQ(calls, 1);
    Step(10, kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, ADelayedCallInGameTimeWaitsForTheGame) {
    int calls = 0;
    Time::setTimeScale(0);
    // The last argument puts the call on game time. The 2.5 s that pass at scale 0 count for
    // nothing, and the full 0.5 s is still to run once the scale is 1.
    Tweens::DelayedCall(0.5f, [&] { ++calls; }, false);
    Step(20, kDt);
    EXPECT_EQ(calls, 0);
    Time::setTimeScale(1);
    Step(4, kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, ALoopedDelayedCallIsARepeatingClock) {
    int ticks = 0;
    Time::setTimeScale(0.25f);
    Tween clock = Tweens::DelayedCall(1.0f, [&] { ++ticks; }).SetLoops(-1);
    // A sixtieth is not exact in binary, so the check stands half a second away from the nearest
    // tick. On game time the same frames would make only 1.375 s, one tick.
    Step(330, 1.0 / 60.0);  // 5.5 s of real time
    EXPECT_EQ(ticks, 5);
    clock.Kill();
    Step(120, 1.0 / 60.0);
    EXPECT_EQ(ticks, 5);
}

TEST_F(SequenceTest, ADelayedCallLinkedToAnObjectDiesWithIt) {
    int calls = 0;
    GameObject* owner = GameObject::Create("manager");
    Tweens::DelayedCall(1.0f, [&] { ++calls; }).SetLink(owner);
    Step(2, kDt);
    // The owner goes at 0.25 s, well before the call is due, and the frames that follow run past 1
    // s.
    engine::Object::Destroy(owner);
    Step(20, kDt);
    EXPECT_EQ(calls, 0);
}

}  // namespace
