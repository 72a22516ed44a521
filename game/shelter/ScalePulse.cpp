/*
 * Runs a there-and-back scale blend as a coroutine that looks its target up again each frame, so a
 * frame without a target just lets the timer run on.
 */
#include "game/shelter/ScalePulse.h"

#include "engine/runtime/Time.h"

engine::Routine ScalePulse(engine::Ref<engine::Transform> target, engine::Vector3 from, engine::Vector3 to, float speed,
                           bool loop) {
    float t = 0;
    if (engine::Transform* t0 = target.get(); t0 && !loop) t0->setLocalScale(from);
    while (true) {
        t += engine::Time::deltaTime() * speed;
        if (t >= 2 && !loop) {
            if (engine::Transform* tr = target.get()) tr->setLocalScale(from);
            co_return;
        }
        if (t > 2) {
            t = 0;
        } else if (engine::Transform* tr = target.get()) {
            // At t = 1.25 the second blend gets 0.25, a quarter of the way back.
            tr->setLocalScale(t <= 1 ? engine::Vector3::Lerp(from, to, t) : engine::Vector3::Lerp(to, from, t - 1));
        }
        co_await engine::NextFrame();
    }
}
