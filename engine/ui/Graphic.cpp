/*
 * Maps rectangles to screen quads, works out the colour to paint and runs tint fades for the
 * graphics of a canvas. A fade begun in CrossFadeColor registers the graphic with UiSystem;
 * AdvanceTint then moves tint_ on by the time it is given, and DrawColor lays the current tint
 * over the base colour. Enabling and disabling mark both the draw list and the layout dirty,
 * destroying only the draw list. The rect transform and root canvas are cached, the canvas under
 * the UI's structure key.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

std::shared_ptr<const Material> Material::Default() {
    static const auto m = std::make_shared<const Material>(PaintMode::Normal);
    return m;
}

std::shared_ptr<const Material> Material::Grayscale() {
    static const auto m = std::make_shared<const Material>(PaintMode::Grayscale);
    return m;
}

Vector2 UiDrawContext::ToScreen(Vector3 world) const {
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Quad UiDrawContext::ToScreen(const RectTransform& rt, const Rect& local) const {
    const Matrix4x4& m = rt.localToWorldMatrix();
    Quad q;
    q.p[0] = ToScreen(m.MultiplyPoint3x4({local.xMin(), local.yMin(), 0}));
    q.p[1] = ToScreen(m.MultiplyPoint3x4({local.xMin(), local.yMax(), 0}));
    q.p[2] = ToScreen(m.MultiplyPoint3x4({local.xMax(), local.yMax(), 0}));
    q.p[3] = ToScreen(m.MultiplyPoint3x4({local.xMax(), local.yMin(), 0}));
    return q;
}

// Corners run bottom-left, top-left, top-right, bottom-right. The last two comparisons also turn
// down mirrored quads and half turns: their edges are straight, but corner 2 no longer lies right
// of and above corner 0, which FillPlain relies on to build its rectangle.
bool UiDrawContext::IsAxisAligned(const Quad& q) {
    constexpr float eps = 1e-3f;
    return std::fabs(q.p[0].x - q.p[1].x) < eps && std::fabs(q.p[2].x - q.p[3].x) < eps &&
           std::fabs(q.p[1].y - q.p[2].y) < eps && std::fabs(q.p[0].y - q.p[3].y) < eps &&
           q.p[2].x >= q.p[0].x && q.p[2].y >= q.p[0].y;
}

Rect UiDrawContext::Around(const Quad& q) {
    float x0 = q.p[0].x, x1 = q.p[0].x, y0 = q.p[0].y, y1 = q.p[0].y;
    for (const Vector2& p : q.p) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
}

void FillPlain(Painter& painter, const Quad& q, Color c) {
    // Upright rectangles keep hard pixel edges, like textures; turned ones are smoothed.
    if (UiDrawContext::IsAxisAligned(q)) painter.FillRect(Rect::MinMax(q.p[0].x, q.p[0].y, q.p[2].x, q.p[2].y), c);
    else painter.FillQuad(q, c);
}

// A separate flag records the lookup because nullptr is a valid answer; testing the pointer alone
// would repeat the failed cast on each call.
RectTransform* Graphic::rectTransform() const {
    if (!rectLooked_) {
        rect_ = dynamic_cast<RectTransform*>(transform());
        rectLooked_ = true;
    }
    return rect_;
}

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

const Canvas* Graphic::RootCanvas() const {
    const UiSystem::StructureKey key = UiSystem::CurrentStructure();
    // The cached pointer may be stale once the structure key has moved on, so it is not read
    // before this check.
    if (!(key == canvasKey_)) {
        canvasKey_ = key;
        const Canvas* c = gameObject()->GetComponentInParent<Canvas>(true);
        rootCanvas_ = c ? c->rootCanvas() : nullptr;
    }
    return rootCanvas_;
}

Color Graphic::DrawColor(const UiDrawContext& ctx) const {
    Color c = color * tint_;
    // Group alpha scales only the alpha: 0.8 in the colour, 0.5 in the tint and 0.5 in the context
    // give 0.2.
    c.a *= ctx.alpha;
    return c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Without useAlpha the fade keeps the alpha the tint has now, whatever the target says.
    if (!useAlpha) target.a = tint_.a;
    // With no time to fade over, or while inactive, the target applies at once and any running
    // fade is dropped.
    if (duration <= 0 || !isActiveAndEnabled()) {
        tint_ = target;
        tintRunning_ = false;
        return;
    }
    // Starting from the tint now showing lets a new fade take over halfway through another without
    // a jump.
    tintFrom_ = tint_;
    tintTo_ = target;
    tintDuration_ = duration;
    tintElapsed_ = 0;
    tintUnscaled_ = ignoreTimeScale;
    // A fade that replaces a running one keeps the registration it already has.
    if (!tintRunning_) UiSystem::AddTintFade(this);
    tintRunning_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(tint_.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

void Graphic::AdvanceTint(float scaledDelta, float unscaledDelta) {
    if (!tintRunning_) return;
    tintElapsed_ += tintUnscaled_ ? unscaledDelta : scaledDelta;
    // 0.1 s into a 0.4 s fade gives t = 0.25; the fade stops once t reaches 1.
    const float t = tintDuration_ > 0 ? tintElapsed_ / tintDuration_ : 1.0f;
    tint_ = Color::Lerp(tintFrom_, tintTo_, t);
    if (t >= 1) tintRunning_ = false;
}

void Graphic::SetLayoutDirty() { UiSystem::MarkLayoutDirty(); }

void Graphic::OnEnable() {
    UiSystem::EnsureInstalled();
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

void Graphic::OnDisable() {
    // A fade in progress ends where it was headed, as the fade would have on its own.
    if (tintRunning_) {
        tint_ = tintTo_;
        tintRunning_ = false;
    }
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

void Graphic::OnDestroy() { UiSystem::MarkListDirty(); }

}  // namespace engine
