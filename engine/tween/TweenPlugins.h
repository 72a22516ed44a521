/*
 * Turns a getter, a setter and an end value into a tween. MakeValue sets the watch, then gives the
 * plugin to Create; Goto later calls Startup once, and each render asks TargetAlive before Apply.
 */
#pragma once
// The value plugins behind the factories. Internal to the tween library.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween_detail {

// Watches an object's life without keeping it: dead once destroyed or asked to go.
struct LifeWatch {
    std::weak_ptr<void> life;
    const Object* object = nullptr;
    void Watch(const Object* o) {
        object = o;
        life = o ? o->LifeToken() : std::weak_ptr<void>();
    }
    // No object means nothing to watch, hence alive. The token is tested first because the raw
    // pointer must not be followed once it has expired.
    bool Alive() const { return !object || (!life.expired() && !object->IsDestroyRequested()); }
};

// start + change × eased, for any type with +, - and × float.
template <class T>
class ValuePlugin : public Plugin {
public:
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(endValue) {}

    void Startup() override {
        if (!fromSet_) start_ = getter_ ? getter_() : T{};
        // Relative with start 3 and argument 2 ends at 5, a change of 2; absolute, it ends at 2, a
        // change of -1.
        const T end = relative_ ? start_ + endArg_ : endArg_;
        change_ = end - start_;
    }
    void Apply(float eased, float, int loopOffset) override {
        // Start 1, change 2, offset 2 and eased 0.5 give 1 + 4 + 1 = 6.
        if (setter_) setter_(start_ + change_ * static_cast<float>(loopOffset) + change_ * eased);
    }
    bool TargetAlive() const override { return watch.Alive(); }
    // Swaps the ends: at 4, From with argument 10 jumps to 10 (relative: 14) and tweens back to 4.
    // endArg_ then holds an absolute value, so relative_ is cleared, and fromSet_ stops Startup
    // from reading the start again.
    void MakeFrom(bool relative) override {
        const T current = getter_ ? getter_() : T{};
        start_ = relative ? current + endArg_ : endArg_;
        endArg_ = current;
        relative_ = false;
        fromSet_ = true;
        if (setter_) setter_(start_);
    }
    void SetRelative(bool relative) override {
        if (!fromSet_) relative_ = relative;
    }

    LifeWatch watch;

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endArg_;
    T start_{};
    T change_{};
    bool relative_ = false;
    bool fromSet_ = false;
};

template <class T>
std::shared_ptr<Core> MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
                                const Object* watched = nullptr) {
    auto plugin = std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), endValue);
    plugin->watch.Watch(watched);
    return Create(false, std::move(plugin), duration);
}

}  // namespace engine::tween_detail
