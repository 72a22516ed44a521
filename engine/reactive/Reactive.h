#pragma once
// Small reactive helpers: a one-shot timer and a once-per-frame watch of a value. Both run on
// the main loop after Update and are stopped by disposing their subscription, or by AddTo(owner)
// when the owner (a component or a game object) is destroyed; a stopped one never calls back.
//
//   engine::Reactive::Timer(buff.DurationInSeconds,
//       [](int64_t tick) { Debug::Log("Buff seconds remaining: ..."); },
//       [] { Debug::Log("Buff expired."); })
//       .AddTo(this);
//   engine::Reactive::ObserveEveryValueChanged(enduranceAttribute,
//       [](const AttributeData& a) { return a.Get(); },
//       [](float v) { /* changed */ }, [] { /* the attribute is gone */ });
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/runtime/Object.h"

namespace engine {

namespace reactive_detail {
struct Entry;
// Adds a job polled once per frame; it ends when `step` returns false.
std::shared_ptr<Entry> Add(std::function<bool()> step);
}  // namespace reactive_detail

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<reactive_detail::Entry> entry) : entry_(std::move(entry)) {}

    void Dispose();
    bool IsDisposed() const;  // disposed, or run to its end
    // Disposes the subscription when `owner` is destroyed.
    Subscription& AddTo(const Object* owner);

private:
    std::shared_ptr<reactive_detail::Entry> entry_;
};

class Reactive {
public:
    // After `dueSeconds` (game time, or real time with `ignoreTimeScale`): onNext(0), the timer's
    // single tick, then onCompleted, on the same frame.
    static Subscription Timer(double dueSeconds, std::function<void(int64_t)> onNext,
                              std::function<void()> onCompleted = {}, bool ignoreTimeScale = false);

    // Reads `selector(source)` once per frame: onNext gets the first value and then every value
    // that differs from the one before; onCompleted runs once the source is gone (the shared
    // object released, or the scene object destroyed).
    template <class S, class Selector, class OnNext>
    static Subscription ObserveEveryValueChanged(const std::shared_ptr<S>& source, Selector selector, OnNext onNext,
                                                 std::function<void()> onCompleted = {}) {
        std::weak_ptr<S> weak = source;
        return Observe([weak] { return weak.lock(); }, std::move(selector), std::move(onNext), std::move(onCompleted));
    }
    template <class O, class Selector, class OnNext, class = std::enable_if_t<std::is_base_of_v<Object, O>>>
    static Subscription ObserveEveryValueChanged(O* source, Selector selector, OnNext onNext,
                                                 std::function<void()> onCompleted = {}) {
        std::weak_ptr<void> life = source ? source->LifeToken() : std::weak_ptr<void>();
        auto lock = [source, life]() -> O* {
            return life.expired() || source->IsDestroyRequested() ? nullptr : source;
        };
        return Observe(lock, std::move(selector), std::move(onNext), std::move(onCompleted));
    }

private:
    template <class Lock, class Selector, class OnNext>
    static Subscription Observe(Lock lock, Selector selector, OnNext onNext, std::function<void()> onCompleted) {
        using Source = std::remove_reference_t<decltype(*lock())>;
        using Value = std::decay_t<std::invoke_result_t<Selector&, Source&>>;
        auto last = std::make_shared<std::optional<Value>>();
        return Subscription(reactive_detail::Add(
            [lock = std::move(lock), selector = std::move(selector), onNext = std::move(onNext),
             onCompleted = std::move(onCompleted), last]() mutable {
                auto source = lock();
                if (!source) {
                    if (onCompleted) onCompleted();
                    return false;
                }
                Value value = selector(*source);
                if (last->has_value() && **last == value) return true;
                *last = value;
                onNext(value);
                return true;
            }));
    }
};

}  // namespace engine
