#pragma once
// A skeleton in the world: it advances its animation state with the game's frame time in its
// Update and is drawn through the cameras like the other world renderers (sorting layer and
// order, the object's layer for culling), placed by its object's transform; one skeleton unit is
// SkeletonData::Scale() world units.
#include "engine/anim/SkeletonInstance.h"
#include "engine/render/WorldPass.h"

namespace engine {

class SkeletonAnimation : public WorldRenderer, public SkeletonInstance {
public:
    bool IsVisible() const override;
    void DrawWorld(Painter& painter, const Camera& camera) override;

    // Skeleton space to the object's local space.
    Vector3 SkeletonToLocal(Vector2 p) const;

    void Awake() override;
    void Update() override;
};

}  // namespace engine
