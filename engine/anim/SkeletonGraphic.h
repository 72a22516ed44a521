#pragma once
// A skeleton drawn by a canvas, for previews inside panels. It advances with the game's frame
// time like the world component and is drawn at its rect transform's pivot, one skeleton unit
// being SkeletonData::Scale() x 100 canvas units (the canvas's reference pixels per unit), so
// the same skeleton looks alike in the world and on a canvas of the reference resolution.
#include "engine/anim/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonInstance {
public:
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    // Skeleton space to the rect transform's local space.
    Vector3 SkeletonToLocal(Vector2 p) const;

    void Draw(UiDrawContext& ctx) override;
    void Awake() override;
    void Update() override;
};

}  // namespace engine
