/*
 * Places each slot's attachment on its bone and draws it as a textured quad. DrawSkeleton walks
 * the draw order, asks AttachmentCorners for four points in skeleton space, maps them through the
 * caller's toScreen and passes them to the painter. The bones are read as last posed, so pose and
 * world transforms must be up to date first.
 */
#include "engine/anim/SkeletonDrawing.h"

#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {

SpritePtr SpriteOf(const Attachment& a) { return Sprites::Get(a.sprite); }

}  // namespace

bool AttachmentCorners(const Slot& slot, Vector2 out[4]) {
    const Attachment* a = slot.Attachment();
    if (!a) return false;
    float w = a->width, h = a->height;
    // Each side falls back on its own: width 0 and height 50 over a 64x32 rect give 64x50.
    if (w <= 0 || h <= 0) {
        SpritePtr sprite = SpriteOf(*a);
        if (!sprite) return false;
        if (w <= 0) w = sprite->rect.width;
        if (h <= 0) h = sprite->rect.height;
    }
    // Scale comes before rotation and offset. A negative scaleX swaps the left and right corners,
    // which mirrors the picture.
    const float hw = w * 0.5f * a->scaleX, hh = h * 0.5f * a->scaleY;
    const float r = a->rotation * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    const Vector2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
    const Bone& bone = slot.Bone();
    for (int i = 0; i < 4; ++i) {
        const Vector2 p{local[i].x * cs - local[i].y * sn + a->x, local[i].x * sn + local[i].y * cs + a->y};
        out[i] = bone.LocalToWorld(p);
    }
    return true;
}

void DrawSkeleton(Painter& painter, const Skeleton& skeleton, const std::function<Vector2(Vector2)>& toScreen,
                  Color tint, PaintMode mode) {
    const Color skeletonColor = skeleton.GetColor() * tint;
    if (skeletonColor.a <= 0) return;
    for (const Slot* slot : skeleton.DrawOrder()) {
        const Attachment* a = slot->Attachment();
        if (!a) continue;
        const Color color = skeletonColor * slot->GetColor();
        if (color.a <= 0) continue;
        SpritePtr sprite = SpriteOf(*a);
        if (!sprite || !sprite->texture) continue;
        Vector2 corners[4];
        if (!AttachmentCorners(*slot, corners)) continue;
        Quad quad;
        for (int i = 0; i < 4; ++i) quad.p[i] = toScreen(corners[i]);
        painter.DrawTexture(*sprite->texture, sprite->rect, quad, color, mode);
    }
}

}  // namespace engine
