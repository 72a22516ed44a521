/*
 * Plays the effect as one coroutine driven by a single clock, t, which grows by animSpeed per
 * second. At the default 60, the rise runs from about 0.17 to 0.25 seconds, the fall ends near
 * 0.42, and the particles go off after about 1.67.
 */
#include "game/shelter/BuildEffectAnim.h"

#include "engine/runtime/Time.h"
#include "game/expeditions/ExpeditionsManager.h"

void BuildEffectAnim::StartAnim() {
    if (ExpeditionsManager::instance().actualLocationController) return;
    if (!gameObject()->activeInHierarchy()) return;
    // Two runs at once would fight over the same light and scale.
    if (anim.IsRunning()) anim.Stop();
    anim = StartCoroutine(BuildAnim());
}

engine::Routine BuildEffectAnim::BuildAnim() {
    float t = 0;
    if (frontLight) frontLight->color = startLightColor;
    while (true) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime() * animSpeed;
        if (t >= 10) {
            if (engine::GameObject* particles = particleObject.get(); particles && !particles->activeSelf()) particles->SetActive(true);
        }
        if (t >= 10 && t <= 15) {
            // At t = 12.5, u is 0.5 and the default scale is halfway, 1.02.
            const float u = engine::Mathf::Clamp01((t - 10) / 5);
            if (frontLight) frontLight->color = engine::Color::Lerp(startLightColor, targetLightColor, u);
            if (targetZscale) targetZscale->setLocalScale(engine::Vector3::Lerp(startScale, endScale, u));
        } else if (t > 15 && t <= 25) {
            // The way back takes twice as long, 10 units against 5.
            const float u = engine::Mathf::Clamp01((t - 15) / 10);
            if (frontLight) frontLight->color = engine::Color::Lerp(targetLightColor, startLightColor, u);
            if (targetZscale) targetZscale->setLocalScale(engine::Vector3::Lerp(endScale, startScale, u));
        }
        if (t > 100) {
            if (particleObject) particleObject->SetActive(false);
            co_return;
        }
    }
}
