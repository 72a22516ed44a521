/*
 * Builds tweens that animate values of UI components in place. Each function gives Tweens::To a
 * getter and a setter that capture the raw component pointer, and Bind links the tween to that
 * component, since the setter must not run after it is gone. A null component yields a
 * default-constructed Tween.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Every setter touches the component, so the tween is tied to its life and found by it.
Tween Bind(Tween t, const Component* c) { return t.SetTarget(c).SetLink(c); }
}  // namespace

Tween UiTweens::Color(Graphic* g, engine::Color endValue, float duration) {
    if (!g) return {};
    return Bind(Tweens::To([g] { return g->color; }, [g](engine::Color c) { g->color = c; }, endValue, duration), g);
}

Tween UiTweens::Fade(Graphic* g, float endAlpha, float duration) {
    if (!g) return {};
    // Only the alpha is written, so red, green and blue changed elsewhere during the fade are
    // kept.
    return Bind(Tweens::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration), g);
}

// Fades a whole subtree through one value, because the draw pass multiplies group alphas down the
// hierarchy.
Tween UiTweens::Fade(CanvasGroup* g, float endAlpha, float duration) {
    if (!g) return {};
    return Bind(Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration), g);
}

Tween UiTweens::FillAmount(Image* img, float endValue, float duration) {
    if (!img) return {};
    return Bind(Tweens::To([img] { return img->fillAmount; }, [img](float v) { img->fillAmount = v; }, endValue, duration),
                img);
}

Tween UiTweens::AnchorPos(RectTransform* rt, Vector2 endValue, float duration) {
    if (!rt) return {};
    return Bind(Tweens::To([rt] { return rt->anchoredPosition(); }, [rt](Vector2 v) { rt->setAnchoredPosition(v); },
                           endValue, duration),
                rt);
}

Tween UiTweens::SizeDelta(RectTransform* rt, Vector2 endValue, float duration) {
    if (!rt) return {};
    return Bind(Tweens::To([rt] { return rt->sizeDelta(); }, [rt](Vector2 v) { rt->setSizeDelta(v); }, endValue, duration),
                rt);
}

}  // namespace engine
