/*
 * Factories wrap a new Core in a handle, and the kill functions search the list that Running
 * copies out. The tweens made here get no target and no watched object, so Kill by target finds
 * them only after SetTarget. Tweens nested in a sequence are not in that list and go when their
 * sequence is killed.
 */
#include "engine/tween/Tweens.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenPlugins.h"

namespace engine {

using namespace tween_detail;

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return Tween(MakeValue<float>(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                 float duration) {
    return Tween(MakeValue<Vector2>(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                 float duration) {
    return Tween(MakeValue<Vector3>(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return Tween(MakeValue<Color>(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Getter and setter outlive this call, so they share the number on the heap; Startup reads
    // `from` out of it.
    auto value = std::make_shared<float>(from);
    return Tween(MakeValue<float>([value] { return *value; },
                                  [value, onUpdate = std::move(onUpdate)](float v) {
                                      *value = v;
                                      if (onUpdate) onUpdate(v);
                                  },
                                  to, duration));
}

engine::Sequence Tweens::Sequence() { return engine::Sequence(Create(true, nullptr, 0)); }

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    engine::Sequence s = Sequence();
    // OnStepComplete fires at the end of the last loop too, so one loop calls back once and
    // SetLoops(3) three times.
    s.AppendInterval(delay).OnStepComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
    return s;
}

int Tweens::Kill(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    for (const auto& core : Running()) {
        // An earlier kill may have run a callback that killed this one as well; it must not be
        // counted twice. The copied list holds its own references, so callbacks may make or kill
        // tweens during the loop.
        if (core->target != target || !core->alive) continue;
        // Qualified because a plain Kill would find the members of Tweens.
        tween_detail::Kill(*core, complete);
        ++killed;
    }
    return killed;
}

int Tweens::Kill(const GameObject* object, bool complete) {
    if (!object) return 0;
    const void* transform = static_cast<const void*>(object->transform());
    int killed = 0;
    for (const auto& core : Running()) {
        // Tweens whose target is some other component of the object do not match.
        if ((core->target != object && core->target != transform) || !core->alive) continue;
        tween_detail::Kill(*core, complete);
        ++killed;
    }
    return killed;
}

int Tweens::KillAll(bool complete) {
    int killed = 0;
    // Tweens made by callbacks during this loop are not in the copy and survive.
    for (const auto& core : Running()) {
        if (!core->alive) continue;
        tween_detail::Kill(*core, complete);
        ++killed;
    }
    return killed;
}

bool Tweens::IsTweening(const void* target) {
    if (!target) return false;
    for (const auto& core : Running())
        if (core->target == target && core->alive && !core->complete) return true;
    return false;
}

}  // namespace engine
