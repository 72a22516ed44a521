/*
 * Places a UI rectangle over a world point through the game camera, or leaves it alone if a part
 * is missing.
 */
#include "game/shelter/RectWorldPosPair.h"

#include "engine/render/Camera.h"
#include "game/frame/GameManager.h"

void RectWorldPosPair::RecalcWorldToScreen(engine::Vector2 offset, const engine::RectTransform* holder) const {
    engine::RectTransform* target = rect.get();
    const engine::Camera* camera = GameManager::instance().GetGameCamera();
    if (!target || !holder || !camera) return;
    const engine::Vector3 viewport = camera->WorldToViewportPoint({pos.x, pos.y, 0});
    const engine::Rect size = holder->rect();
    // Viewport x 0.75, width 800 and offset 400 give 600 - 400 = 200.
    target->setLocalPosition({viewport.x * size.width - offset.x, viewport.y * size.height - offset.y, 0});
}
