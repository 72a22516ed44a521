/*
 * Runs once at creation and leaves the scaler untouched on screens at or below the threshold.
 */
#include "game/frame/CanvasAdjuster.h"

#include "engine/render/Screen.h"

void CanvasAdjuster::Awake() {
    canvasScaler = GetComponent<engine::CanvasScaler>();
    if (!canvasScaler) return;
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (ratio <= adjustThreshold) return;
    // At the threshold itself the height would be 1920; a ratio of 2 gives about 2157.
    canvasScaler->referenceResolution = {canvasScaler->referenceResolution.x, ratio * 1920.0f / adjustThreshold};
}
