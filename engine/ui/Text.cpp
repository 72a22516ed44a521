/*
 * Turns a label's string and settings into glyph quads on screen. Draw asks layout() for
 * positions, and layout() calls TextGenerator only when the text or the settings key differ from
 * those it cached; it then measures the box of the inked glyphs. ScreenBounds reads that cache
 * without filling it, so it has an answer only after layout() has run for the current state. The
 * preferred-size methods run layouts of their own and leave the cache alone. Layout results are in
 * pixels with y down, while rects are in canvas units with y up, so the code converts between them
 * by pixelsPerUnit.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() { color = Color::FromRgba8(50, 50, 50); }

std::string Text::shownText() const { return supportRichText ? RichText::StripTags(text) : text; }

float Text::pixelsPerUnit() const {
    // Texts are measured at the canvas's own scale (not at the scale of a running pop
    // animation), so layout does not change while a panel bounces.
    const Canvas* root = RootCanvas();
    if (!root) return 1;
    if (root->isScreenSpace()) return root->scaleFactor();
    const Camera* cam = root->EventCamera();
    const RectTransform* rt = root->rectTransform();
    if (!cam || !rt) return 1;
    // For a canvas that is not in screen space, the scale is the distance on screen between the
    // canvas's position and a point one local unit along its x axis. If those land 3 pixels apart,
    // the text is laid out at 3 pixels per unit. The clamp below keeps extreme camera distances
    // from asking for glyphs of absurd size.
    const Vector3 a = cam->WorldToScreenPoint(rt->position());
    const Vector3 b = cam->WorldToScreenPoint(rt->TransformPoint({1, 0, 0}));
    const float ppu = Vector2::Distance(a, b);
    return std::isfinite(ppu) ? std::clamp(ppu, 0.05f, 20.0f) : 1.0f;
}

TextSettings Text::Settings(float size) const {
    TextSettings s;
    s.fontSize = size;
    s.bold = fontStyle == FontStyle::Bold;
    s.richText = supportRichText;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncateVertically = verticalOverflow == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing;
    s.pixelsPerUnit = pixelsPerUnit();
    if (const RectTransform* rt = rectTransform()) {
        const Rect r = rt->rect();
        s.width = r.width;
        s.height = r.height;
    }
    return s;
}

TextSettings Text::LayoutKey() const {
    TextSettings s = Settings(static_cast<float>(fontSize));
    if (resizeTextForBestFit) {
        // The search in layout() never reads fontSize while best fit is on, so the key carries the
        // maximum size instead and a change of fontSize alone does not force a new layout. The
        // minimum is folded into the line spacing: spacing 1 with minimum 10 gives 1.00001. This
        // value serves only for comparison; the layouts themselves use Settings().
        s.fontSize = static_cast<float>(resizeTextMaxSize);
        // The best-fit inputs stand in for the size in the cache key.
        s.lineSpacing += static_cast<float>(resizeTextMinSize) * 1e-6f;
    }
    return s;
}

// Joins the mask boxes of the inked glyphs in cached_, so it must run after each new layout. With
// y down, a glyph on baseline 20 with offsetY 12 and height 15 spans 8 to 23. The first inked
// glyph sets the box, as starting from zeros would stretch it to the rect's corner.
void Text::MeasureInk() {
    hasInk_ = false;
    for (const LaidOutGlyph& g : cached_.glyphs) {
        const Glyph& glyph = (g.bold ? Font::Bold() : Font::Regular()).GetGlyph(g.codePoint, g.pixelSize);
        if (!glyph.inked()) continue;
        const float left = g.x + static_cast<float>(glyph.offsetX);
        const float top = g.baseline - static_cast<float>(glyph.offsetY);
        const float right = left + static_cast<float>(glyph.mask.width);
        const float bottom = top + static_cast<float>(glyph.mask.height);
        if (!hasInk_) {
            inkLeft_ = left, inkTop_ = top, inkRight_ = right, inkBottom_ = bottom;
            hasInk_ = true;
            continue;
        }
        inkLeft_ = std::min(inkLeft_, left);
        inkTop_ = std::min(inkTop_, top);
        inkRight_ = std::max(inkRight_, right);
        inkBottom_ = std::max(inkBottom_, bottom);
    }
}

// The returned reference points at the member cache, and a later call that lays out again
// overwrites what it refers to.
const TextLayoutResult& Text::layout() {
    const TextSettings s = LayoutKey();
    if (cacheValid_ && cachedText_ == text && cachedSettings_ == s) return cached_;
    cachedText_ = text;
    cachedSettings_ = s;
    cacheValid_ = true;
    if (!resizeTextForBestFit) {
        cachedSize_ = fontSize;
        cached_ = TextGenerator::Layout(text, Settings(static_cast<float>(fontSize)));
        MeasureInk();
        return cached_;
    }
    // The largest size that fits, by bisection (fitting only gets harder as the size grows).
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    // Compares pixels with pixels, allowing half a pixel for rounding. Width counts only when
    // wrapping, since overflowing text may run past the sides.
    auto fits = [&](int size) {
        TextSettings t = Settings(static_cast<float>(size));
        t.truncateVertically = false;
        const TextLayoutResult r = TextGenerator::Layout(text, t);
        return r.height <= t.height * t.pixelsPerUnit + 0.5f && (!t.wrap || r.width <= t.width * t.pixelsPerUnit + 0.5f);
    };
    // Starting at the minimum means that size is used even when nothing fits. For 10 to 40 the
    // first try is 25; if it fits, the search goes on in 26 to 40 with 33, otherwise in 10 to 24
    // with 17.
    int best = lo;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    cachedSize_ = best;
    cached_ = TextGenerator::Layout(text, Settings(static_cast<float>(best)));
    MeasureInk();
    return cached_;
}

bool Text::ScreenBounds(const UiDrawContext& ctx, Rect& bounds) {
    RectTransform* rt = rectTransform();
    // A stale cache would give the box of the previous content, so the call reports failure
    // instead of measuring. Text without ink still succeeds, with a default Rect.
    if (!rt || !cacheValid_ || cachedText_ != text || !(cachedSettings_ == LayoutKey())) return false;
    if (!hasInk_) {
        bounds = Rect();
        return true;
    }
    const float ppu = cachedSettings_.pixelsPerUnit > 0 ? cachedSettings_.pixelsPerUnit : 1.0f;
    const Rect r = rt->rect();
    // The ink box counts down from the rect's top, so its bottom edge becomes the lower y here. At
    // 2 pixels per unit, an ink top of 10 lies 5 units below yMax.
    const Rect ink = Rect::MinMax(r.xMin() + inkLeft_ / ppu, r.yMax() - inkBottom_ / ppu, r.xMin() + inkRight_ / ppu,
                                  r.yMax() - inkTop_ / ppu);
    bounds = UiDrawContext::Around(ctx.ToScreen(*rt, ink));
    return true;
}

void Text::CalculateLayoutInputHorizontal() {
    TextSettings s = Settings(static_cast<float>(fontSize));
    // Without wrapping each paragraph stays on one line, so the widest line is the width the text
    // would like to have. The rect's size is cleared because the result must not depend on it.
    s.wrap = false;
    s.truncateVertically = false;
    s.width = 0;
    s.height = 0;
    const TextLayoutResult r = TextGenerator::Layout(text, s);
    preferredWidth_ = r.width / s.pixelsPerUnit;
}

// Wrapping still uses the rect's current width here, so the width has to be settled before this
// call for the height to match.
void Text::CalculateLayoutInputVertical() {
    TextSettings s = Settings(static_cast<float>(fontSize));
    s.truncateVertically = false;
    const TextLayoutResult r = TextGenerator::Layout(text, s);
    preferredHeight_ = r.height / s.pixelsPerUnit;
}

// Compares and records in one step: after a change the first call returns true and the next
// returns false until something changes again. The very first call returns true.
bool Text::ConsumeLayoutChange() {
    TextSettings s = Settings(static_cast<float>(fontSize));
    // The rect's own size is set by layout, so it is not an input here.
    s.width = s.height = 0;
    const bool changed = !layoutSeen_ || layoutText_ != text || !(layoutSettings_ == s);
    if (changed) {
        layoutText_ = text;
        layoutSettings_ = s;
        layoutSeen_ = true;
    }
    return changed;
}

void Text::Draw(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const Color base = DrawColor(ctx);
    // A fully transparent text leaves before layout(), so the cache that ScreenBounds depends on
    // is not refreshed by such a draw.
    if (base.a <= 0) return;
    const TextLayoutResult& lay = layout();
    const float ppu = cachedSettings_.pixelsPerUnit > 0 ? cachedSettings_.pixelsPerUnit : 1.0f;
    const Rect r = rt->rect();
    const Quad whole = ctx.ToScreen(*rt, r);
    // Upright texts drawn at their measured scale snap each glyph to whole pixels, so they look
    // the same as the font renders them.
    const bool snap = UiDrawContext::IsAxisAligned(whole) &&
                      std::fabs((whole.p[2].x - whole.p[0].x) - r.width * ppu) < 0.5f;
    const Color tint = tintColor();
    for (const LaidOutGlyph& g : lay.glyphs) {
        const Glyph& glyph = (g.bold ? Font::Bold() : Font::Regular()).GetGlyph(g.codePoint, g.pixelSize);
        if (!glyph.inked()) continue;
        Color c = base;
        // A colour from a rich-text tag replaces the label's colour but still follows its tint and
        // fading. With an opaque tag colour and tint, a label alpha of 0.5 and a context alpha of
        // 0.5 give 0.25.
        if (g.hasColor) {
            c = g.color * tint;
            c.a *= color.a * ctx.alpha;
        }
        if (c.a <= 0) continue;
        const float left = g.x + static_cast<float>(glyph.offsetX);
        const float top = g.baseline - static_cast<float>(glyph.offsetY);
        const auto w = static_cast<float>(glyph.mask.width), h = static_cast<float>(glyph.mask.height);
        const Rect src = glyph.SourceRect();
        if (snap) {
            // Corner 1 of the quad is the top left, and screen y runs up, so the glyph's top is
            // subtracted. Only the position is rounded; the width and height stay those of the
            // mask, so its pixels map one to one.
            const float x0 = std::round(whole.p[1].x + left);
            const float y1 = std::round(whole.p[1].y - top);
            ctx.painter.DrawTexture(*glyph.mask.page, src, Quad::FromRect(Rect(x0, y1 - h, w, h)), c, paintMode());
            continue;
        }
        // Otherwise the glyph box goes back to canvas units and through ToScreen, which lets it
        // follow any rotation or scale of the rect.
        const Rect local(r.xMin() + left / ppu, r.yMax() - (top + h) / ppu, w / ppu, h / ppu);
        ctx.painter.DrawTexture(*glyph.mask.page, src, ctx.ToScreen(*rt, local), c, paintMode());
    }
}

}  // namespace engine
