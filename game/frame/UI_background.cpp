/*
 * Fades the image by blending between its colour at Awake and that colour made transparent, so
 * Awake must run before either fade.
 */
#include "game/frame/UI_background.h"

void UI_background::Awake() {
    if (!image) image = GetComponent<engine::Image>();
    if (image) initColor = image->color;
    invisibleColor = initColor.WithAlpha(0);
}

void UI_background::FadeInVisibleAnim(float timer) {
    if (!image) return;
    image->setEnabled(true);
    image->color = engine::Color::Lerp(invisibleColor, initColor, timer);
}

void UI_background::FadeInUnvisibleAnim(float timer) {
    if (!image) return;
    image->setEnabled(true);
    image->color = engine::Color::Lerp(initColor, invisibleColor, timer);
}
