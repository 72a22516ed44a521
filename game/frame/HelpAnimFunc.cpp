#include "game/frame/HelpAnimFunc.h"

#include "engine/runtime/Time.h"

void HelpAnimFunc::MoveAnim(engine::Transform* target, engine::Vector3 startPos, engine::Vector3 endPos, float timer) {
    if (target) target->setPosition(engine::Vector3::Lerp(startPos, endPos, timer));
}

engine::Routine HelpAnimFunc::PopScale(engine::Ref<engine::Transform> target, engine::Vector3 rest, engine::Vector3 peak,
                                       float speed) {
    float t = 0;
    while (t < 2 && target) {
        target->setLocalScale(t < 1 ? engine::Vector3::Lerp(rest, peak, t) : engine::Vector3::Lerp(peak, rest, t - 1));
        co_await engine::NextFrame();
        t += engine::Time::deltaTime() * speed;
    }
}
