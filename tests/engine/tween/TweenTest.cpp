// Tweens: timing, loops, kills and links.
#include <gtest/gtest.h>

#include <cmath>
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
using engine::LoopType;
using engine::Time;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using testing_support::EngineTest;

constexpr double kDt = 0.125;  // exact in binary, so times land on frame ends

// Holds one animated number and counts the callbacks of the tweens that drive it. Tests that run
// several cases must clear the counters themselves, because resetting the runtime does not touch
// these fields.
class TweenTest : public EngineTest {
protected:
    // The ease is linear so that expected values can be worked out by hand: after 0.125 s of a
    // one-second tween to 10 the value is 1.25. Callers chain further settings onto the returned
    // handle before the first frame.
    Tween Value(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnUpdate([this] { ++updates; })
            .OnStepComplete([this] { ++steps; })
            .OnComplete([this] { ++completes; });
    }
    // Read through the getter as well as written by the setter, so a test can choose where a tween
    // starts by assigning it beforehand.
    float value = 0;
    int updates = 0;
    int steps = 0;
    int completes = 0;
};

TEST_F(TweenTest, StartsOnTheNextFrameAndCompletesAfterItsDuration) {
    Tween t = Value(10, 1.0f);
    EXPECT_EQ(value, 0);  // nothing happens when made
    Step(1, kDt);
    EXPECT_FLOAT_EQ(value, 1.25f);
    Step(6, kDt);
    EXPECT_FLOAT_EQ(value, 8.75f);
    EXPECT_EQ(completes, 0);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    // The completing frame counts as an update too: eight frames, eight updates.
    EXPECT_EQ(updates, 8);
    EXPECT_FALSE(t.IsActive());  // killed on completion
    Step(4, kDt);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 8);
}

TEST_F(TweenTest, SixtyFramesOfASixtiethMakeASecond) {
    Value(1, 1.0f);
    // A sixtieth has no exact binary form, so sixty of them need not add up to precisely 1.
    // Completion must still fall on frame 60, neither one early nor one late.
    Step(59);
    EXPECT_EQ(completes, 0);
    Step(1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheReadingOfTheStartValue) {
    int starts = 0;
    Value(10, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(2, kDt);
    value = 4;  // changed during the delay: the tween starts from here
    // Four frames use up the 0.5 s delay exactly, so the tween has started but not yet moved.
    Step(2, kDt);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step(4, kDt);
    // Half-way from 4 to 10. Had the start value been read when the tween was made, this would be
    // 5.
    EXPECT_FLOAT_EQ(value, 7.0f);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float atHalfOfSecondLoop;
        float atEnd;
    };
    // Restart runs 0 to 10 again, Yoyo runs 10 back to 0, and Incremental carries on from 10 to
    // 20. The first two both pass 5 in the middle of the second loop, so only the end value tells
    // them apart.
    const Case cases[] = {
        {LoopType::Restart, 5.0f, 10.0f},
        {LoopType::Yoyo, 5.0f, 0.0f},
        {LoopType::Incremental, 15.0f, 20.0f},
    };
    for (const Case& c : cases) {
        // Drops the previous case's tweens. The value and counters belong to the fixture and are
        // cleared by hand.
        engine::Runtime::Reset();
        value = 0;
        steps = completes = 0;
        Value(10, 1.0f).SetLoops(2, c.type);
        Step(12, kDt);  // 1.5 s: half-way through the second loop
        EXPECT_FLOAT_EQ(value, c.atHalfOfSecondLoop) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(completes, 0);
        Step(4, kDt);
        EXPECT_FLOAT_EQ(value, c.atEnd) << static_cast<int>(c.type);
        // The last loop reports its own step as well as the completion.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, YoyoGoesBackwards) {
    Value(8, 1.0f).SetLoops(2, LoopType::Yoyo);
    Step(10, kDt);  // 1.25 s
    // A quarter of the way back from 8 to 0. A loop that restarted would give 2 here.
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Tween t = Value(1, 0.5f).SetLoops(-1);
    EXPECT_TRUE(std::isinf(t.Duration()));
    Step(40, kDt);  // 5 s
    // 5 s of 0.5 s loops; the tenth ends exactly on the fortieth frame and is already counted.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
    const int updatesAtKill = updates;
    Step(8, kDt);
    EXPECT_EQ(updates, updatesAtKill);
    EXPECT_EQ(steps, 10);
}

TEST_F(TweenTest, AKilledTweenNeverCallsBack) {
    Tween t = Value(10, 1.0f);
    Step(4, kDt);
    const float frozen = value;
    t.Kill();
    Step(20, kDt);
    // A plain kill leaves the value where it was, at 5 after half a second, neither finishing nor
    // rewinding it.
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KilledFromItsOwnUpdateOnTheLastFrameDoesNotComplete) {
    // The handle is declared first so that the update callback can capture it by reference. By the
    // time a frame runs that callback, the assignment has filled it in.
    Tween t;
    t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.25f)
            .OnUpdate([&] {
                // The second frame reaches the end value, and the update callback runs before the
                // completion. A kill made in between must cancel the completion of that same
                // frame.
                if (value >= 1.0f) t.Kill();
            })
            .OnComplete([this] { ++completes; });
    Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    int kills = 0;
    Tween t = Value(10, 1.0f).OnKill([&] { ++kills; });
    Step(2, kDt);
    // Works at once, without a frame: the value jumps from 2.5 to 10, then both the completion and
    // the kill callbacks have run by the time the call returns.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    Step(10, kDt);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Tween t = Value(10, 1.0f);
    Step(2, kDt);
    t.Pause();
    // A full second passes while paused, as long as the whole tween, to show that paused time is
    // not made up afterwards. The remaining 0.75 s takes six frames.
    Step(8, kDt);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(6, kDt);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RestartGoesBackToTheStart) {
    // Without this the tween would be killed on completion and the handle would have nothing left
    // to restart.
    Tween t = Value(10, 1.0f).SetAutoKill(false);
    Step(8, kDt);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive());
    t.Restart();
    // The restart writes the start value back at once, before any frame runs.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(4, kDt);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTransformsTweens) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tweens::Move(a->transform(), {10, 0, 0}, 1.0f);
    Tweens::Scale(a->transform(), 3.0f, 1.0f);
    Tweens::Move(b->transform(), {10, 0, 0}, 1.0f);
    Step(2, kDt);
    // Returns how many tweens it stopped: the move and the scale on a, but not the move on b.
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    const Vector3 aAt = a->transform()->position();
    Step(10, kDt);
    EXPECT_EQ(a->transform()->position(), aAt);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 10.0f);

    Tweens::LocalMove(b->transform(), {0, 5, 0}, 1.0f);
    // A tween counts as soon as it is made, before its first frame. The earlier move on b has
    // finished by now, so the kill below finds only this one.
    EXPECT_TRUE(Tweens::IsTweening(b->transform()));
    EXPECT_EQ(Tweens::Kill(b), 1);  // a game object's tweens include its transform's
    EXPECT_FALSE(Tweens::IsTweening(b->transform()));
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObject) {
    GameObject* owner = GameObject::Create("owner");
    // The tween writes to the fixture's own value and has no other tie to the object, so the link
    // alone ends it.
    Tween t = Value(10, 1.0f).SetLink(owner);
    Step(2, kDt);
    engine::Object::Destroy(owner);
    Step(10, kDt);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, ATransformTweenDiesWithItsTransform) {
    GameObject* go = GameObject::Create("moving");
    int done = 0;
    // No link is set here: the transform being moved is itself what ties the tween's life to the
    // object.
    Tween t = Tweens::MoveX(go->transform(), 5, 1.0f).OnComplete([&] { ++done; });
    Step(2, kDt);
    engine::Object::Destroy(go);
    Step(10, kDt);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndReturns) {
    value = 3;
    // Swaps the ends: the given 10 becomes the start and the current 3 the goal, so half-way is
    // 6.5.
    Value(10, 1.0f).From();
    EXPECT_FLOAT_EQ(value, 10.0f);  // at once
    Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 6.5f);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, RelativeEndIsAChange) {
    value = 2;
    // The end is counted from the start value, 2 + 3 = 5, rather than being 3.
    Value(3, 1.0f).SetRelative();
    Step(8, kDt);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Changed after both tweens were made, so the scale must be applied frame by frame. Half a
    // second of real time is then 0.25 s for the scaled tween.
    Time::setTimeScale(0.5f);
    Step(4, kDt);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, RotateFastTakesTheShortWayRound) {
    GameObject* go = GameObject::Create("dial");
    go->transform()->setLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(go->transform(), {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    Step(4, kDt);
    // The short way is 20 degrees up through 360, so half-way reads 0. Going back down 340 degrees
    // would read 180.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 0.0f, 0.01f);
    Step(4, kDt);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 10.0f, 0.01f);
}

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyBegan) {
    GameObject* go = GameObject::Create("box");
    engine::Transform* t = go->transform();
    t->setLocalPosition({1, 2, 0});
    t->setLocalScale({1, 1, 1});
    t->setLocalEulerAngles({0, 0, 15});
    // The three effects overlap in time, but each drives a different property, so each has its own
    // resting value to come back to.
    Tweens::ShakePosition(t, 0.5f, 0.4f);
    Tweens::ShakeScale(t, 1.0f, 0.3f).SetEase(Ease::InOutElastic);
    Tweens::PunchRotation(t, {0, 0, 3}, 1.0f, 5, 1.0f);
    bool moved = false, scaled = false;
    // Movement on any sampled frame is enough, because an offset may happen to be near zero on a
    // single one. The position shake ends at 0.5 s, within these six frames.
    for (int i = 0; i < 6; ++i) {
        Step(1, kDt);
        moved = moved || Vector3::Distance(t->localPosition(), {1, 2, 0}) > 0.01f;
        scaled = scaled || Vector3::Distance(t->localScale(), {1, 1, 1}) > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(scaled);
    Step(4, kDt);
    EXPECT_NEAR(Vector3::Distance(t->localPosition(), {1, 2, 0}), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(t->localScale(), {1, 1, 1}), 0.0f, 1e-5f);
    EXPECT_NEAR(t->localEulerAngles().z, 15.0f, 1e-3f);
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, JumpHopsAndLands) {
    GameObject* go = GameObject::Create("box");
    go->transform()->setLocalPosition({0, 0, 0});
    Tweens::LocalJump(go->transform(), {0, 5, 0}, 5, 1, 1.0f).SetEase(Ease::Linear);
    Step(4, kDt);  // half-way: half the rise plus the full hop
    // The landing point lies above the start, so the rise and the hop add up on the same axis and
    // the box passes above its goal before coming down to 5.
    EXPECT_NEAR(go->transform()->localPosition().y, 2.5f + 5.0f, 1e-4f);
    Step(4, kDt);
    EXPECT_NEAR(go->transform()->localPosition().y, 5.0f, 1e-5f);
}

TEST_F(TweenTest, CallbacksKeepTheirOwnState) {
    int seen = 0;
    // The counter lives inside the callback itself. The tween has to keep calling the same stored
    // copy; a fresh copy each frame would report 1 every time.
    Value(1, 1.0f).OnUpdate([&seen, n = 0]() mutable { seen = ++n; });
    Step(4, kDt);
    EXPECT_EQ(seen, 4);
}

// A red flash: a colour tween, then a short delayed call, then the tween back, each started
// from the callback of the one before.
TEST_F(TweenTest, ACompletionCanStartTheNextTween) {
    engine::Color tint = engine::Color::white();
    std::vector<double> marks;
    auto get = [&] { return tint; };
    auto set = [&](engine::Color c) { tint = c; };
    // The inner callbacks reach get, set and marks by reference, which works because these locals
    // outlive all the frames stepped below.
    Tweens::To(get, set, engine::Color::red(), 0.25f).OnComplete([&] {
        marks.push_back(Time::time());
        Tweens::DelayedCall(0.125f, [&] {
            marks.push_back(Time::time());
            Tweens::To(get, set, engine::Color::white(), 0.25f).OnComplete([&] { marks.push_back(Time::time()); });
        });
    });
    Step(2, kDt);
    EXPECT_EQ(tint, engine::Color::red());
    Step(8, kDt);
    // Each link starts counting from the frame whose callback made it: 0.25, then 0.125 more, then
    // 0.25 more, with no frame lost or counted twice. The times are multiples of 1/8, so comparing
    // them exactly is sound.
    EXPECT_EQ(marks, (std::vector<double>{0.25, 0.375, 0.625}));
    EXPECT_EQ(tint, engine::Color::white());
}

TEST_F(TweenTest, ResetKillsEverythingQuietly) {
    Value(1, 1.0f);
    Step(1, kDt);
    // Stops the tween after one update without running its completion.
    engine::Runtime::Reset();
    Step(10, kDt);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(updates, 1);
}

}  // namespace
