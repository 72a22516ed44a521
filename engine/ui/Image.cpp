/*
 * Turns a sprite, a rect and a colour into painter calls, and answers size and fill queries from
 * the same data. Draw settles rect, colour and sprite, then hands over to one helper per type;
 * DrawFilled falls back to DrawSimple at full fill and takes its polygon from RadialOutline for
 * partial radial fills. SweepOf alone turns method, origin and direction into angles, so
 * IsFilledAt and RadialOutline describe the same wedge. Geometry stays in the rect's local space
 * or its 0..1 square and goes through ctx.ToScreen last.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Canvas units per texel: sprites at 100 pixels per unit show one texel per canvas unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

// A sprite at 200 pixels per unit gives 0.5 canvas units per texel; a density of zero or less
// counts as 100, which also avoids dividing by zero.
float UnitsPerTexel(const Sprite& s) { return kReferencePixelsPerUnit / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f); }

// fmod keeps the sign of its input, so negative remainders are lifted by a full turn: -90 becomes
// 270.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

Vector2 Image::SpriteSize() const {
    const SpritePtr& s = activeSprite();
    if (!s) return {0, 0};
    return s->size() * UnitsPerTexel(*s);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !activeSprite()) return;
    // The anchors must coincide first: sizeDelta is the rect's own size only then, while with
    // stretched anchors it would be added to the span between them.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(SpriteSize());
}

float Image::preferredWidth() const {
    const SpritePtr& s = activeSprite();
    if (!s) return 0;
    // A sliced sprite never asks for less than its two borders need, so the corners are not
    // squeezed at the preferred size.
    if (type == Type::Sliced) return std::max(SpriteSize().x, (s->borderLeft + s->borderRight) * UnitsPerTexel(*s));
    return SpriteSize().x;
}

float Image::preferredHeight() const {
    const SpritePtr& s = activeSprite();
    if (!s) return 0;
    if (type == Type::Sliced) return std::max(SpriteSize().y, (s->borderBottom + s->borderTop) * UnitsPerTexel(*s));
    return SpriteSize().y;
}

// Compares with what the previous call saw, so one change is reported once. The stored type starts
// at -1, which no Type has, so the first call returns true.
bool Image::ConsumeLayoutChange() {
    const Sprite* s = activeSprite().get();
    const int t = static_cast<int>(type);
    const bool changed = s != lastLayoutSprite_ || t != lastLayoutType_;
    lastLayoutSprite_ = s;
    lastLayoutType_ = t;
    return changed;
}

namespace {

// How a radial fill sweeps: from `start` degrees about `centre`, over `range` degrees, measured
// in the rect's own 0..1 square stretched by `scale` (a half turn about an edge's midpoint reaches
// both ends of that edge), so a quarter of the range always reaches a corner.
struct RadialSweep {
    Vector2 centre{0.5f, 0.5f};
    Vector2 scale{1, 1};
    // Angles run counter-clockwise from the +x axis, as atan2 gives them.
    float start = 0;
    float range = 360;
};

// Bottom-origin Radial180, clockwise, shows the parts together: the centre is (0.5, 0), the start
// is -90 - 90 = -180 (pointing left), and the sweep passes over the top to the right edge.
RadialSweep SweepOf(Image::FillMethod method, int fillOrigin, bool clockwise) {
    RadialSweep s;
    // Keeps the index inside the four-entry tables whatever fillOrigin holds; 5 acts as 1.
    const int origin = fillOrigin & 3;
    if (method == Image::FillMethod::Radial360) {
        static const float dirs[] = {-90, 0, 90, 180};  // bottom, right, top, left
        s.start = Wrap360(dirs[origin]);
    } else if (method == Image::FillMethod::Radial180) {
        static const Vector2 centres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        static const float dirs[] = {-90, 180, 90, 0};
        s.centre = centres[origin];
        // Doubling the side that holds the centre makes both halves square, so their corners lie
        // at 45 degrees from that edge.
        s.scale = origin == 0 || origin == 2 ? Vector2{2, 1} : Vector2{1, 2};
        s.start = dirs[origin] + (clockwise ? -90.0f : 90.0f);
        s.range = 180;
    } else {
        static const Vector2 centres[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // corners from bottom-left
        static const float diagonals[] = {45, -45, -135, 135};
        s.centre = centres[origin];
        // The diagonal points from the corner into the rect, and half of the 90-degree range to
        // either side lands on an edge. From the bottom-left, clockwise starts at 45 + 45 = 90 and
        // ends at 0.
        s.start = diagonals[origin] + (clockwise ? 45.0f : -45.0f);
        s.range = 90;
    }
    return s;
}

// Degrees travelled from the start to the direction, in the sweep's sense.
float Travelled(const RadialSweep& s, bool clockwise, Vector2 d) {
    const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // With a start of 90, a direction at 30 degrees is 60 degrees along a clockwise sweep, but 300
    // along a counter-clockwise one.
    return Wrap360(clockwise ? s.start - angle : angle - s.start);
}

}  // namespace

bool Image::IsFilledAt(Vector2 n) const {
    if (type != Type::Filled) return true;
    const float fill = fillAmount;
    // The full and empty cases are settled before any angle is computed, so rounding at the ends
    // of the sweep cannot affect them.
    if (fill >= 1) return true;
    if (fill <= 0) return false;
    switch (fillMethod) {
    case FillMethod::Horizontal:
        return fillOrigin == static_cast<int>(OriginHorizontal::Right) ? n.x >= 1 - fill : n.x <= fill;
    case FillMethod::Vertical:
        return fillOrigin == static_cast<int>(OriginVertical::Top) ? n.y >= 1 - fill : n.y <= fill;
    default:
        break;
    }
    const RadialSweep s = SweepOf(fillMethod, fillOrigin, fillClockwise);
    const Vector2 d{(n.x - s.centre.x) * s.scale.x, (n.y - s.centre.y) * s.scale.y};
    // The small tolerance, in degrees, keeps points lying on the sweep's final edge inside despite
    // rounding.
    return Travelled(s, fillClockwise, d) <= fill * s.range + 1e-4f;
}

// Collects the start point, the corners passed and the end point, each keyed by degrees travelled.
// Radial360 from the bottom, clockwise at 0.5, sweeps 180 degrees: the left corners lie at 45 and
// 135, the right ones at 225 and 315 drop out, giving (0.5, 0.5), (0.5, 0), (0, 0), (0, 1), (0.5,
// 1).
std::vector<Vector2> Image::RadialOutline() const {
    const RadialSweep s = SweepOf(fillMethod, fillOrigin, fillClockwise);
    const float sweep = Mathf::Clamp01(fillAmount) * s.range;
    // The rect in the stretched space, around the centre.
    const float x0 = -s.centre.x * s.scale.x, x1 = (1 - s.centre.x) * s.scale.x;
    const float y0 = -s.centre.y * s.scale.y, y1 = (1 - s.centre.y) * s.scale.y;
    // Undoes the stretch, giving a point in the 0..1 square again.
    auto back = [&](Vector2 d) { return Vector2{s.centre.x + d.x / s.scale.x, s.centre.y + d.y / s.scale.y}; };
    // Where the ray at `degrees` leaves the rect.
    auto exit = [&](float degrees) {
        const float a = degrees * Mathf::Deg2Rad, c = std::cos(a), sn = std::sin(a);
        float t = 1e9f;
        // The nearest side ahead of the ray wins. The 1e-6 limits matter for rays along an edge
        // that holds the centre: at 90 degrees the cosine is only rounding noise, and dividing x0
        // = 0 by it would pull the exit point back onto the centre.
        if (c > 1e-6f) t = std::min(t, x1 / c);
        if (c < -1e-6f) t = std::min(t, x0 / c);
        if (sn > 1e-6f) t = std::min(t, y1 / sn);
        if (sn < -1e-6f) t = std::min(t, y0 / sn);
        return back({c * t, sn * t});
    };
    const float sign = fillClockwise ? -1.0f : 1.0f;
    std::vector<std::pair<float, Vector2>> rim;
    rim.push_back({0, exit(s.start)});
    for (const Vector2 corner : {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}}) {
        // A Radial90 centre is itself a corner and has no direction, so its angle would be
        // meaningless.
        if (corner.sqrMagnitude() < 1e-8f) continue;  // the centre itself
        const float t = Travelled(s, fillClockwise, corner);
        // Corners that coincide with the first or last point are left out, so the outline holds no
        // duplicates of them.
        if (t > 1e-3f && t < sweep - 1e-3f) rim.push_back({t, back(corner)});
    }
    rim.push_back({sweep, exit(s.start + sign * sweep)});
    // Corners were visited in a fixed order, not the sweep's; without sorting the fan's triangles
    // would overlap.
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> out{s.centre};
    for (const auto& [t, p] : rim) out.push_back(p);
    return out;
}

Rect Image::PreserveAspect(const Rect& r, const Sprite& s) const {
    const Vector2 size = s.size();
    // Empty sizes keep the rect as it is, since the ratios below would divide by zero.
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteRatio = size.x / size.y;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    Rect out = r;
    if (spriteRatio > rectRatio) {
        out.height = r.width / spriteRatio;
        // The pivot shares out the freed space. In the width case, a square sprite in a 200 by 100
        // rect becomes 100 wide, and a pivot of 0.5 moves it right by 50.
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteRatio;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

void Image::Draw(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = DrawColor(ctx);
    if (c.a <= 0) return;
    const SpritePtr& s = activeSprite();
    Rect local = rt->rect();
    if (local.width <= 0 || local.height <= 0) return;
    // Sliced images ignore preserveAspect; their borders already keep their proportions while the
    // middle stretches.
    if (s && preserveAspect && (type == Type::Simple || type == Type::Filled)) local = PreserveAspect(local, *s);
    switch (type) {
    case Type::Sliced:
        if (s && s->hasBorder()) DrawSliced(ctx, *s, local, c);
        else DrawSimple(ctx, s.get(), local, c);
        break;
    case Type::Filled:
        DrawFilled(ctx, s.get(), local, c);
        break;
    case Type::Simple:
    default:
        DrawSimple(ctx, s.get(), local, c);
        break;
    }
}

// Every type draws inside the rect (preserving the aspect only shrinks it).
bool Image::ScreenBounds(const UiDrawContext& ctx, Rect& bounds) {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    bounds = UiDrawContext::Around(ctx.ToScreen(*rt, rt->rect()));
    return true;
}

void Image::DrawSimple(UiDrawContext& ctx, const Sprite* s, const Rect& local, Color c) {
    const Quad q = ctx.ToScreen(*rectTransform(), local);
    if (!s || !s->texture) {
        FillPlain(ctx.painter, q, c);
        return;
    }
    ctx.painter.DrawTexture(*s->texture, s->rect, q, c, paintMode());
}

void Image::DrawSliced(UiDrawContext& ctx, const Sprite& s, const Rect& local, Color c) {
    if (!s.texture) return;
    // Converts border texels to canvas units; a multiplier of 2 halves the drawn borders.
    const float unit = UnitsPerTexel(s) / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
    float bl = s.borderLeft * unit, br = s.borderRight * unit, bb = s.borderBottom * unit, bt = s.borderTop * unit;
    // Borders wider than the rect shrink together.
    if (bl + br > local.width && bl + br > 0) {
        // Borders of 20 and 40 in a width of 30 get k = 0.5 and become 10 and 20, leaving no
        // middle column.
        const float k = local.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > local.height && bb + bt > 0) {
        const float k = local.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {local.xMin(), local.xMin() + bl, local.xMax() - br, local.xMax()};
    const float ys[4] = {local.yMin(), local.yMin() + bb, local.yMax() - bt, local.yMax()};
    const Rect& r = s.rect;
    // The source cuts use the unscaled texel borders, so shrunken borders still show their whole
    // artwork, only smaller.
    const float sx[4] = {r.xMin(), r.xMin() + s.borderLeft, r.xMax() - s.borderRight, r.xMax()};
    const float sy[4] = {r.yMin(), r.yMin() + s.borderBottom, r.yMax() - s.borderTop, r.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect dst = Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            const Rect src = Rect::MinMax(sx[i], sy[j], sx[i + 1], sy[j + 1]);
            // Skips cells that vanish, such as the column of a zero border or a middle squeezed
            // out above.
            if (dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) continue;
            ctx.painter.DrawTexture(*s.texture, src, ctx.ToScreen(*rectTransform(), dst), c, paintMode());
        }
    }
}

void Image::DrawFilled(UiDrawContext& ctx, const Sprite* s, const Rect& local, Color c) {
    const float fill = Mathf::Clamp01(fillAmount);
    if (fill <= 0) return;
    // Full fill enters here for every method, so the radial code below only sees amounts strictly
    // between 0 and 1.
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical || fill >= 1) {
        if (fill >= 1) {
            DrawSimple(ctx, s, local, c);
            return;
        }
        Rect dst = local;
        Rect src = s ? s->rect : Rect{};
        // Value 1 is Right for horizontal fills and Top for vertical ones.
        const bool fromEnd = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            dst.width = local.width * fill;
            // Cropping the source by the same fraction reveals the picture instead of squeezing
            // it: at 0.25 a 200-wide rect draws 50 units from 16 texels of a 64-texel sprite.
            src.width = src.width * fill;
            if (fromEnd) {
                dst.x = local.xMax() - dst.width;
                if (s) src.x = s->rect.xMax() - src.width;
            }
        } else {
            dst.height = local.height * fill;
            src.height = src.height * fill;
            if (fromEnd) {
                dst.y = local.yMax() - dst.height;
                if (s) src.y = s->rect.yMax() - src.height;
            }
        }
        const Quad q = ctx.ToScreen(*rectTransform(), dst);
        if (!s || !s->texture) FillPlain(ctx.painter, q, c);
        else ctx.painter.DrawTexture(*s->texture, src, q, c, paintMode());
        return;
    }

    // Radial: a fan from the centre over the part the sweep has reached.
    const std::vector<Vector2> outline = RadialOutline();
    const SpritePtr white = Sprites::White();
    // The fan needs a texture, so a missing one is replaced by white, which the tint turns into a
    // plain colour.
    const Sprite& shown = s && s->texture ? *s : *white;
    const Matrix4x4& m = rectTransform()->localToWorldMatrix();
    std::vector<Vector2> points, texels;
    points.reserve(outline.size());
    texels.reserve(outline.size());
    for (const Vector2& n : outline) {
        // The same normalized point is mapped into the rect and into the sprite's texture area, so
        // both lists must stay paired by index.
        points.push_back(ctx.ToScreen(m.MultiplyPoint3x4({local.x + n.x * local.width, local.y + n.y * local.height, 0})));
        texels.push_back({shown.rect.x + n.x * shown.rect.width, shown.rect.y + n.y * shown.rect.height});
    }
    ctx.painter.DrawTextureFan(*shown.texture, points, texels, c, paintMode());
}

}  // namespace engine
