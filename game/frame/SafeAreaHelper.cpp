/*
 * Lowers the panel's top edge once, on waking, when the screen is tall enough.
 */
#include "game/frame/SafeAreaHelper.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/CanvasAdjuster.h"

void SafeAreaHelper::Awake() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // Integer division would turn 1920 by 1080 into 1.
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (ratio > CanvasAdjuster::adjustThreshold) rect->setOffsetMax({0, -100});
}
