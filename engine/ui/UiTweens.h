#pragma once
// Tweens of UI values: a graphic's colour and alpha, a canvas group's alpha, an image's fill,
// a rect transform's anchored position and size. Each has its component as target
// (Tweens::Kill(component)) and dies with it.
#include "engine/tween/Tween.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
public:
    static Tween Color(Graphic* target, engine::Color endValue, float duration);
    static Tween Fade(Graphic* target, float endAlpha, float duration);
    static Tween Fade(CanvasGroup* target, float endAlpha, float duration);
    static Tween FillAmount(Image* target, float endValue, float duration);
    static Tween AnchorPos(RectTransform* target, Vector2 endValue, float duration);
    static Tween SizeDelta(RectTransform* target, Vector2 endValue, float duration);
};

}  // namespace engine
