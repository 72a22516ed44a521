/*
 * Moves and scales transforms by linear interpolation. MoveAnim sets one position per call and
 * leaves the clock to its caller, while the two routines keep their own timer, resume once per
 * frame and treat each unit of the timer as one phase. They hold their targets by Ref and test
 * them on every pass, since a target may be destroyed while the routine waits.
 */
#include "game/frame/HelpAnimFunc.h"

#include "engine/runtime/Time.h"
#include "game/frame/UI_background.h"

void HelpAnimFunc::MoveAnim(engine::Transform* target, engine::Vector3 startPos, engine::Vector3 endPos, float timer) {
    if (target) target->setPosition(engine::Vector3::Lerp(startPos, endPos, timer));
}

engine::Routine HelpAnimFunc::PopScale(engine::Ref<engine::Transform> target, engine::Vector3 rest, engine::Vector3 peak,
                                       float speed) {
    float t = 0;
    while (t < 2 && target) {
        // At t = 1.25 the scale is a quarter of the way back from peak to rest.
        target->setLocalScale(t < 1 ? engine::Vector3::Lerp(rest, peak, t) : engine::Vector3::Lerp(peak, rest, t - 1));
        co_await engine::NextFrame();
        t += engine::Time::deltaTime() * speed;
    }
}

engine::Routine HelpAnimFunc::FadeThenPop(engine::Ref<UI_background> background, engine::Ref<engine::Transform> target,
                                          engine::Vector3 start, engine::Vector3 peak, engine::Vector3 rest, float speed) {
    float t = 0;
    if (target) target->setLocalScale(start);
    while (t < 3) {
        t += engine::Time::deltaTime() * speed;
        if (t < 1) {
            if (background) background->FadeInVisibleAnim(t);
        } else if (target && t < 2) {
            target->setLocalScale(engine::Vector3::Lerp(start, peak, t - 1));
        } else if (target && t < 3) {
            target->setLocalScale(engine::Vector3::Lerp(peak, rest, t - 2));
        }
        co_await engine::NextFrame();
    }
}
