/*
 * Coroutines for two short fight effects: a sprite sequence and a trail that fades out. Each
 * enables its renderer, advances by frame time multiplied by speed, and disables the renderer at
 * the end. The renderer may be destroyed during any wait, so it is tested again after each one.
 */
#include "game/player/FightEffectRoutines.h"

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"

engine::Routine PlaySpriteFrames(engine::Ref<engine::SpriteRenderer> renderer, std::vector<std::string> frames,
                                 float speed) {
    if (!renderer) co_return;
    if (frames.empty()) {
        renderer->setEnabled(false);
        co_return;
    }
    renderer->setEnabled(true);
    renderer->sprite = engine::Sprites::Get(frames[0]);
    float timer = 0;
    int counter = 0;
    const int count = static_cast<int>(frames.size());
    // The loop runs until counter passes count, so the last sprite stays for two steps: three
    // frames take four steps, about 0.4 seconds at speed 10.
    while (!(count < counter)) {
        timer += engine::Time::deltaTime() * speed;
        if (timer >= 1) {
            timer = 0;
            ++counter;
            if (counter < count) renderer->sprite = engine::Sprites::Get(frames[static_cast<size_t>(counter)]);
        }
        co_await engine::NextFrame();
        if (!renderer) co_return;
    }
    renderer->setEnabled(false);
}

engine::Routine PlayFadingTrail(engine::Ref<engine::SpriteRenderer> renderer, float delay, float speed) {
    co_await engine::Seconds(delay);
    if (!renderer) co_return;
    renderer->setEnabled(true);
    const engine::Color start = renderer->color.WithAlpha(1);
    const engine::Color end = renderer->color.WithAlpha(0);
    renderer->color = start;
    float timer = 0;
    while (timer < 1) {
        timer += engine::Time::deltaTime() * speed;
        // Alpha falls linearly over 1 / speed seconds, so a timer of 0.25 gives 0.75; the clamp
        // stops a long frame from overshooting the end colour.
        renderer->color = start + (end - start) * engine::Mathf::Clamp01(timer);
        co_await engine::NextFrame();
        if (!renderer) co_return;
    }
    renderer->setEnabled(false);
}
