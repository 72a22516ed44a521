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

float UnitsPerTexel(const Sprite& s) { return kReferencePixelsPerUnit / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f); }

float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

uint32_t TexelAt(const Texture& t, float xFromLeft, float yFromBottom) {
    const int x = std::clamp(static_cast<int>(xFromLeft), 0, t.width - 1);
    const int y = std::clamp(static_cast<int>(yFromBottom), 0, t.height - 1);
    return t.At(x, t.height - 1 - y);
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
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(SpriteSize());
}

float Image::preferredWidth() const {
    const SpritePtr& s = activeSprite();
    if (!s) return 0;
    if (type == Type::Sliced) return std::max(SpriteSize().x, (s->borderLeft + s->borderRight) * UnitsPerTexel(*s));
    return SpriteSize().x;
}

float Image::preferredHeight() const {
    const SpritePtr& s = activeSprite();
    if (!s) return 0;
    if (type == Type::Sliced) return std::max(SpriteSize().y, (s->borderBottom + s->borderTop) * UnitsPerTexel(*s));
    return SpriteSize().y;
}

bool Image::ConsumeLayoutChange() {
    const Sprite* s = activeSprite().get();
    const int t = static_cast<int>(type);
    const bool changed = s != lastLayoutSprite_ || t != lastLayoutType_;
    lastLayoutSprite_ = s;
    lastLayoutType_ = t;
    return changed;
}

bool Image::IsFilledAt(Vector2 n) const {
    if (type != Type::Filled) return true;
    const float fill = fillAmount;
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
    // Radial fills sweep around a centre from a start direction, measured in the rect's own
    // 0..1 square (so a quarter of a full turn always reaches a corner).
    Vector2 centre{0.5f, 0.5f};
    Vector2 d;
    float start = 0, range = 360;
    const int origin = fillOrigin & 3;
    if (fillMethod == FillMethod::Radial360) {
        static const float dirs[] = {-90, 0, 90, 180};  // bottom, right, top, left
        d = n - centre;
        start = dirs[origin];
    } else if (fillMethod == FillMethod::Radial180) {
        static const Vector2 centres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        static const float dirs[] = {-90, 180, 90, 0};
        centre = centres[origin];
        d = n - centre;
        if (origin == 0 || origin == 2) d.x *= 2;
        else d.y *= 2;
        start = dirs[origin] + (fillClockwise ? -90.0f : 90.0f);
        range = 180;
    } else {
        static const Vector2 centres[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // corners from bottom-left
        static const float diagonals[] = {45, -45, -135, 135};
        centre = centres[origin];
        d = n - centre;
        start = diagonals[origin] + (fillClockwise ? 45.0f : -45.0f);
        range = 90;
    }
    if (fillMethod == FillMethod::Radial360) start = Wrap360(start);
    const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    const float travelled = Wrap360(fillClockwise ? start - angle : angle - start);
    return travelled <= fill * range + 1e-4f;
}

Rect Image::PreserveAspect(const Rect& r, const Sprite& s) const {
    const Vector2 size = s.size();
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteRatio = size.x / size.y;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    Rect out = r;
    if (spriteRatio > rectRatio) {
        out.height = r.width / spriteRatio;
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
    const float unit = UnitsPerTexel(s) / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
    float bl = s.borderLeft * unit, br = s.borderRight * unit, bb = s.borderBottom * unit, bt = s.borderTop * unit;
    // Borders wider than the rect shrink together.
    if (bl + br > local.width && bl + br > 0) {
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
    const float sx[4] = {r.xMin(), r.xMin() + s.borderLeft, r.xMax() - s.borderRight, r.xMax()};
    const float sy[4] = {r.yMin(), r.yMin() + s.borderBottom, r.yMax() - s.borderTop, r.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect dst = Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            const Rect src = Rect::MinMax(sx[i], sy[j], sx[i + 1], sy[j + 1]);
            if (dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) continue;
            ctx.painter.DrawTexture(*s.texture, src, ctx.ToScreen(*rectTransform(), dst), c, paintMode());
        }
    }
}

void Image::DrawFilled(UiDrawContext& ctx, const Sprite* s, const Rect& local, Color c) {
    const float fill = Mathf::Clamp01(fillAmount);
    if (fill <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical || fill >= 1) {
        if (fill >= 1) {
            DrawSimple(ctx, s, local, c);
            return;
        }
        Rect dst = local;
        Rect src = s ? s->rect : Rect{};
        const bool fromEnd = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            dst.width = local.width * fill;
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

    // Radial: a picture of the visible part at the size it has on screen, rebuilt when the fill,
    // the sprite or that size changes.
    const Quad q = ctx.ToScreen(*rectTransform(), local);
    float xmin = q.p[0].x, xmax = q.p[0].x, ymin = q.p[0].y, ymax = q.p[0].y;
    for (const Vector2& p : q.p) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const int w = std::clamp(static_cast<int>(std::lround(xmax - xmin)), 1, 1024);
    const int h = std::clamp(static_cast<int>(std::lround(ymax - ymin)), 1, 1024);
    FillCache& fc = fillCache_;
    const bool sameTexture = s ? (!fc.texture.expired() && fc.texture.lock() == s->texture) : fc.texture.expired();
    if (!fc.image || fc.sprite != s || !sameTexture || fc.width != w || fc.height != h || fc.amount != fill ||
        fc.method != static_cast<int>(fillMethod) || fc.origin != fillOrigin || fc.clockwise != fillClockwise) {
        fc.sprite = s;
        fc.texture = s ? std::weak_ptr<const Texture>(s->texture) : std::weak_ptr<const Texture>();
        fc.width = w;
        fc.height = h;
        fc.amount = fill;
        fc.method = static_cast<int>(fillMethod);
        fc.origin = fillOrigin;
        fc.clockwise = fillClockwise;
        fc.image = Texture::Create(w, h, 0);
        const Texture* tex = s && s->texture ? s->texture.get() : nullptr;
        for (int row = 0; row < h; ++row) {
            const float v = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(h);
            for (int col = 0; col < w; ++col) {
                const float u = (static_cast<float>(col) + 0.5f) / static_cast<float>(w);
                if (!IsFilledAt({u, v})) continue;
                fc.image->pixels[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)] =
                    tex ? TexelAt(*tex, s->rect.x + u * s->rect.width, s->rect.y + v * s->rect.height) : 0xFFFFFFFFu;
            }
        }
    }
    ctx.painter.DrawTexture(*fc.image, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), q, c, paintMode());
}

}  // namespace engine
