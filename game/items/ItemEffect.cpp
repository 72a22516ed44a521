/*
 * Runs one item-use bar: PlayEffect shows it at the old value with the marker on the target, and
 * the Fill coroutine moves it there after the delay. The handle in fillAnim ties the methods
 * together, so a new play, a stop or a clear ends a fill still under way. A fill that reaches its
 * end hides the bar itself.
 */
#include "game/items/ItemEffect.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

// Values outside 0 to 1 are clamped, so 1.3 lands on the full position.
void ItemEffect::Place(engine::Transform* transform, float percent) const {
    if (!transform) return;
    const float p = std::clamp(percent, 0.0f, 1.0f);
    transform->setLocalPosition(engine::Vector3::Lerp(progressBarEmptyPos, progressBarFullPos, p));
}

void ItemEffect::FillProgress(float percent) { Place(progressBarFillTransform.get(), percent); }

void ItemEffect::FillProgressTarget(float percent) { Place(progressBarFillTargetTransform.get(), percent); }

void ItemEffect::StopEffect() {
    for (const auto& particles : allParticles)
        if (particles) particles->Stop();
    if (fillAnim) StopCoroutine(fillAnim);
    fillAnim = {};
    if (progressBar) progressBar->SetActive(false);
}

void ItemEffect::ClearEffect() {
    for (const auto& particles : allParticles)
        if (particles) particles->Clear();
    if (fillAnim) StopCoroutine(fillAnim);
    fillAnim = {};
    if (progressBar) progressBar->SetActive(false);
}

void ItemEffect::PlayEffect(float startPercent, float targetPercent, float delay, float speed, TickPercent tickPercent) {
    if (progressBar) progressBar->SetActive(true);
    if (ReportsProgress() && tickPercent) tickPercent(startPercent);
    FillProgress(startPercent);
    FillProgressTarget(targetPercent);
    for (const auto& particles : allParticles)
        if (particles) particles->Play();
    // A second play replaces the first; two fills would pull the same transform to different
    // places.
    if (fillAnim) StopCoroutine(fillAnim);
    fillAnim = StartCoroutine(Fill(startPercent, targetPercent, delay, speed, std::move(tickPercent)));
}

engine::Routine ItemEffect::Fill(float startPercent, float targetPercent, float delay, float speed, TickPercent tickPercent) {
    co_await engine::Seconds(delay);
    float timer = 0;
    // At speed 0.4 the loop lasts about 2.5 seconds, and halfway from 0.2 to 0.6 the bar stands at
    // 0.4. Speed must be above zero for it to end.
    while (timer <= 1) {
        timer += engine::Time::deltaTime() * speed;
        const float fill = startPercent + std::clamp(timer, 0.0f, 1.0f) * (targetPercent - startPercent);
        FillProgress(fill);
        if (ReportsProgress() && tickPercent) tickPercent(fill);
        co_await engine::NextFrame();
    }
    if (ReportsProgress() && tickPercent) tickPercent(targetPercent);
    if (progressBar) progressBar->SetActive(false);
}
