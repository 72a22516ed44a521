/*
 * Runs a skeleton as a canvas graphic: it advances on frame time and draws through DrawSkeleton,
 * taking points from skeleton space to local, then world, then screen.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/anim/SkeletonDrawing.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace engine {

void SkeletonGraphic::Awake() { Initialize(false); }

void SkeletonGraphic::Update() { Advance(Time::deltaTime()); }

Vector3 SkeletonGraphic::SkeletonToLocal(Vector2 p) const {
    // A data scale of 0.01 gives 0.01 x 100 = 1 canvas unit per skeleton unit; 0.01 also serves
    // when there is no skeleton.
    const float s = (skeleton_ ? skeleton_->Data().Scale() : 0.01f) * kReferencePixelsPerUnit;
    return {p.x * s, p.y * s, 0};
}

void SkeletonGraphic::Draw(UiDrawContext& ctx) {
    if (!skeleton_) return;
    const Color tint = DrawColor(ctx);
    if (tint.a <= 0) return;
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    DrawSkeleton(
        ctx.painter, *skeleton_,
        [&](Vector2 p) { return ctx.ToScreen(toWorld.MultiplyPoint3x4(SkeletonToLocal(p))); }, tint, paintMode());
}

}  // namespace engine
