/*
 * Draws a texture, or the part of it chosen by uvRect, over the object's rect, and reports the
 * size of that part as the preferred layout size.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // Bringing the anchors together first makes sizeDelta the whole size; with anchors apart, the
    // parent's span would be added to it.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta({preferredWidth(), preferredHeight()});
}

float RawImage::preferredWidth() const { return texture ? static_cast<float>(texture->width) * uvRect.width : 0; }
float RawImage::preferredHeight() const { return texture ? static_cast<float>(texture->height) * uvRect.height : 0; }

bool RawImage::ConsumeLayoutChange() {
    // Compares the texture pointer and then records it, so one swap is reported once.
    const bool changed = texture.get() != lastLayoutTexture_;
    lastLayoutTexture_ = texture.get();
    return changed;
}

void RawImage::Draw(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = DrawColor(ctx);
    if (c.a <= 0) return;
    const Quad q = ctx.ToScreen(*rt, rt->rect());
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        FillPlain(ctx.painter, q, c);
        return;
    }
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    // Fractions become texels: a 200 wide texture with uvRect x 0.25 and width 0.5 is read from
    // 50, 100 wide.
    const Rect src(uvRect.x * tw, uvRect.y * th, uvRect.width * tw, uvRect.height * th);
    ctx.painter.DrawTexture(*texture, src, q, c, paintMode());
}

bool RawImage::ScreenBounds(const UiDrawContext& ctx, Rect& bounds) {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    bounds = UiDrawContext::Around(ctx.ToScreen(*rt, rt->rect()));
    return true;
}

}  // namespace engine
