/*
 * Ties a skeleton to the component life cycle: Awake initializes it, Update advances it by the
 * frame time, and DrawWorld takes its points through local and world space to the screen.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/SkeletonDrawing.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace engine {

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Update() { Advance(Time::deltaTime()); }

bool SkeletonAnimation::IsVisible() const { return valid() && WorldRenderer::IsVisible(); }

Vector3 SkeletonAnimation::SkeletonToLocal(Vector2 p) const {
    // With a data scale of 0.01, (200, 100) becomes (2, 1, 0); without a skeleton the point keeps
    // its size.
    const float s = skeleton_ ? skeleton_->Data().Scale() : 1.0f;
    return {p.x * s, p.y * s, 0};
}

void SkeletonAnimation::DrawWorld(Painter& painter, const Camera& camera) {
    if (!skeleton_) return;
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    DrawSkeleton(painter, *skeleton_, [&](Vector2 p) {
        const Vector3 screen = WorldPass::ToScreen(camera, toWorld.MultiplyPoint3x4(SkeletonToLocal(p)));
        return Vector2{screen.x, screen.y};
    });
}

}  // namespace engine
