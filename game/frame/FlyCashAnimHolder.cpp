/*
 * Update is called each frame and moves the coin along an eased line; once it has arrived, further
 * calls change nothing until Reset.
 */
#include "game/frame/FlyCashAnimHolder.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/frame/HelpFunc.h"

bool FlyCashAnimHolder::Update(float speed) {
    if (reached_) return true;
    timer = std::clamp(timer + engine::Time::deltaTime() * speed, 0.0f, 1.0f);
    if (engine::GameObject* coin = target.get()) {
        const float e = std::clamp(HelpFunc::EaseInQuart(timer), 0.0f, 1.0f);
        coin->transform()->setPosition(engine::Vector3::Lerp(startPosition, targetPosition, e));
        if (timer >= 1) coin->SetActive(false);
    }
    // Set outside the coin's check, so the flight still finishes if the coin is gone.
    if (timer >= 1) reached_ = true;
    return reached_;
}
