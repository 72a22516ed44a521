// Reactive helpers: one-shot timers and value watches, stopped by disposal or by their owner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Reactive;
using engine::Subscription;
using engine::Time;
using testing_support::EngineTest;

// Drives timers and value watches by stepping the engine clock in quarter seconds and records what
// their callbacks deliver. Four steps make exactly one second, as 0.25 has no rounding error in
// binary. Timer tests mostly share the log filled by StartTimer, while watch tests collect values
// and completions in locals. Each way of ending is told apart by whether the completion callback
// runs: it does when a timer fires or a source goes, and does not after disposal or the loss of
// the owner.
constexpr double kDt = 0.25;

// Has no behaviour; it only gives AddTo a component whose destruction can end a subscription.
struct Owner : engine::Component {};

class ReactiveTest : public EngineTest {
protected:
    // The callbacks capture the fixture and write to its log. Most callers drop the returned
    // handle, which does not stop the timer.
    Subscription StartTimer(double seconds, bool ignoreTimeScale = false) {
        return Reactive::Timer(
            seconds, [this](int64_t tick) { log.push_back("next " + std::to_string(tick) + " at " + Now()); },
            [this] { log.push_back("completed at " + Now()); }, ignoreTimeScale);
    }
    // Keeps four characters, so 1.000000 becomes 1.00. From ten seconds on, one decimal would be
    // lost.
    static std::string Now() { return std::to_string(Time::time()).substr(0, 4); }
    std::vector<std::string> log;
};

TEST_F(ReactiveTest, TimerDeliversItsTickThenCompletesOnce) {
    StartTimer(1.0);
    // Three steps reach 0.75 and nothing is due. The fourth reaches 1.00 and delivers both the
    // tick, numbered 0, and the completion within that step.
    Step(3, kDt);
    EXPECT_TRUE(log.empty());
    Step(1, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"next 0 at 1.00", "completed at 1.00"}));
    Step(8, kDt);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ReactiveTest, TimerCountsGameTimeUnlessToldOtherwise) {
    Time::setTimeScale(0.5f);
    StartTimer(1.0);
    int realFired = 0;
    // The last argument makes this timer ignore the time scale, so it fires after four steps while
    // the other needs eight. It is given no completion callback.
    Reactive::Timer(1.0, [&](int64_t) { ++realFired; }, {}, true);
    Step(4, kDt);  // one second of real time, half a second of game time
    EXPECT_EQ(realFired, 1);
    EXPECT_TRUE(log.empty());
    Step(4, kDt);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ReactiveTest, ATimerAddedToAComponentIsDroppedWithIt) {
    GameObject* go = GameObject::Create("buffs");
    Owner* owner = go->AddComponent<Owner>();
    StartTimer(1.0).AddTo(owner);
    Step(2, kDt);
    // The timer has run for half a second here. The later steps go well past its due time, so
    // silence shows it was dropped, not merely late.
    engine::Object::Destroy(go);
    Step(10, kDt);
    EXPECT_TRUE(log.empty());
}

TEST_F(ReactiveTest, ADisposedTimerNeverCallsBack) {
    Subscription s = StartTimer(0.5);
    EXPECT_FALSE(s.IsDisposed());
    Step(1, kDt);
    // Disposing suppresses the completion as well as the tick, since both would appear in the log.
    s.Dispose();
    Step(10, kDt);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(s.IsDisposed());
}

TEST_F(ReactiveTest, ATimerDisposedByItsOwnTickDoesNotComplete) {
    // The handle is declared before the timer so that the tick can capture it by reference and
    // dispose the very subscription that is calling it.
    Subscription s;
    bool completed = false;
    s = Reactive::Timer(0.25, [&](int64_t) { s.Dispose(); }, [&] { completed = true; });
    Step(4, kDt);
    EXPECT_FALSE(completed);
}

// It has no way to announce a change, so a watch can only find one by reading the value again.
struct Attribute {
    float value = 0;
    float Get() const { return value; }
};

TEST_F(ReactiveTest, ValueWatchReportsTheFirstValueThenOnlyChangesAndCompletesWhenTheSourceGoes) {
    auto attribute = std::make_shared<Attribute>();
    std::vector<float> seen;
    int completed = 0;
    // The watch must not keep the source alive: if it held its own share, the reset below could
    // not end it.
    Reactive::ObserveEveryValueChanged(
        attribute, [](const Attribute& a) { return a.Get(); }, [&](float v) { seen.push_back(v); },
        [&] { ++completed; });
    Step(3, kDt);
    EXPECT_EQ(seen, (std::vector<float>{0.0f}));
    attribute->value = 1.5f;
    Step(1, kDt);
    Step(2, kDt);
    // Writing the same value again is not a change, so 1.5 appears once in the list.
    attribute->value = 1.5f;
    Step(1, kDt);
    attribute->value = 2.0f;
    Step(1, kDt);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 1.5f, 2.0f}));
    EXPECT_EQ(completed, 0);
    // Drops the last owner. The further steps show that completion comes once, not on every step
    // afterwards.
    attribute.reset();
    Step(3, kDt);
    EXPECT_EQ(completed, 1);
}

TEST_F(ReactiveTest, ValueWatchOfASceneObjectCompletesWhenItIsDestroyed) {
    GameObject* go = GameObject::Create("stats");
    int completed = 0;
    std::vector<int> layers;
    // A scene object is watched through a plain pointer, and its destruction takes the place of
    // the last owner letting go. The layer is reported as 0 first, then as 8.
    Reactive::ObserveEveryValueChanged(
        go, [](const GameObject& g) { return g.layer(); }, [&](int l) { layers.push_back(l); }, [&] { ++completed; });
    Step(1, kDt);
    go->setLayer(8);
    Step(1, kDt);
    engine::Object::Destroy(go);
    Step(2, kDt);
    EXPECT_EQ(layers, (std::vector<int>{0, 8}));
    EXPECT_EQ(completed, 1);
}

TEST_F(ReactiveTest, ValueWatchAddedToAComponentStopsQuietlyWithIt) {
    auto attribute = std::make_shared<Attribute>();
    GameObject* go = GameObject::Create("display");
    Owner* owner = go->AddComponent<Owner>();
    int calls = 0;
    // Both callbacks raise the same counter, so a final count of 1 means the first value arrived
    // and neither a change nor a completion followed.
    Reactive::ObserveEveryValueChanged(
        attribute, [](const Attribute& a) { return a.Get(); }, [&](float) { ++calls; }, [&] { ++calls; })
        .AddTo(owner);
    Step(1, kDt);
    EXPECT_EQ(calls, 1);
    // Only the component is destroyed; its object and the watched source still exist, so it is the
    // owner's end that stops the watch.
    engine::Object::Destroy(owner);
    Step(1, kDt);
    attribute->value = 3;
    attribute.reset();
    Step(3, kDt);
    EXPECT_EQ(calls, 1);
}

}  // namespace
