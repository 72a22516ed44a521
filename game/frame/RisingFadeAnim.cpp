/*
 * Moves an object upwards while its graphic fades, one step a frame after Begin has set both ends.
 * At speed 1.5 the run lasts about 0.67 seconds.
 */
#include "game/frame/RisingFadeAnim.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/frame/HelpFunc.h"

void RisingFadeAnim::Begin(engine::Color color, float moveDistance) {
    startPos = transform()->position();
    endPos = startPos + engine::Vector3{0, moveDistance, 0};
    startColor = color;
    targetColor = color.WithAlpha(0);
    movePercent = 0;
}

bool RisingFadeAnim::StepGraphic(engine::Graphic* graphic) {
    movePercent += engine::Time::deltaTime() * moveSpeed;
    // Hides the object before the interpolation, so progress used below stays under 1.
    if (movePercent >= 1) {
        gameObject()->SetActive(false);
        return false;
    }
    transform()->setPosition(engine::Vector3::Lerp(startPos, endPos, movePercent));
    const float fade = std::clamp(HelpFunc::EaseInOutCirc(movePercent), 0.0f, 1.0f);
    if (graphic) graphic->color = engine::Color::Lerp(startColor, targetColor, fade);
    return true;
}
