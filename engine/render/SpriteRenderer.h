#pragma once
// A sprite in the world: the sprite's quad (its world size, about its pivot) placed by the
// object's transform, tinted by `color`, mirrored by the flips, drawn through each camera.
#include "engine/render/Sprite.h"
#include "engine/render/WorldPass.h"

namespace engine {

class SpriteRenderer : public WorldRenderer {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    bool IsVisible() const override;
    void DrawWorld(Painter& painter, const Camera& camera) override;
};

}  // namespace engine
