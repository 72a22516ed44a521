/*
 * Start builds two lists parallel to `zToAnim`, the images and the timers, and Update uses one
 * index for all three. Each frame turns the hands, then draws each marker from its timer before
 * advancing that timer, so starting values are shown too.
 */
#include "game/frame/ClockScript.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace {
// Real clock hands in radians per second, applied as degrees; rotateSpeed scales all three.
constexpr float kHourRate = 0.00014544411f;
constexpr float kMinuteRate = 0.0017453294f;
constexpr float kSecondRate = 0.10471976f;
}  // namespace

void ClockScript::Start() {
    zToAnimImage.clear();
    animTimerLerp.clear();
    for (size_t i = 0; i < zToAnim.size(); ++i) {
        engine::Transform* marker = zToAnim[i].get();
        // A missing marker still gets an entry, or the images after it would belong to the wrong
        // markers.
        zToAnimImage.emplace_back(marker ? marker->gameObject()->GetComponent<engine::Image>() : nullptr);
        // 1 / i as a float: marker 0 starts at infinity, shows its end state once and restarts.
        animTimerLerp.push_back(1.0f / static_cast<float>(i));
    }
}

void ClockScript::Turn(engine::Transform* hand, float degrees) {
    // The step is multiplied onto the present rotation, so a hand goes on from the angle it was
    // given in the scene.
    if (hand) hand->setLocalRotation(hand->localRotation() * engine::Quaternion::Euler(0, 0, -degrees));
}

void ClockScript::Update() {
    const float dt = engine::Time::deltaTime();
    Turn(hourHand.get(), dt * rotateSpeed * kHourRate);
    Turn(minHand.get(), dt * rotateSpeed * kMinuteRate);
    Turn(secondHand.get(), dt * rotateSpeed * kSecondRate);

    // Without both end points the markers freeze, timers and colours included, while the hands
    // keep turning.
    if (!startPos || !endPos) return;
    for (size_t i = 0; i < zToAnim.size() && i < animTimerLerp.size(); ++i) {
        // Marker 2 starts halfway along the path and marker 4 at a quarter; the clamp holds values
        // above 1 at the end state.
        const float t = engine::Mathf::Clamp01(animTimerLerp[i]);
        if (engine::Transform* marker = zToAnim[i].get()) {
            marker->setPosition(engine::Vector3::Lerp(startPos->position(), endPos->position(), t));
            marker->setLocalScale(engine::Vector3::Lerp(startScale, endScale, t));
        }
        if (i < zToAnimImage.size() && zToAnimImage[i]) zToAnimImage[i]->color = engine::Color::Lerp(startColor, endColor, t);
        animTimerLerp[i] += dt * animSpeed;
        // Any excess over 1 is dropped, so every new pass begins exactly at the start point.
        if (animTimerLerp[i] >= 1) animTimerLerp[i] = 0;
    }
}
