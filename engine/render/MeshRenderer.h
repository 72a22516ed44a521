#pragma once
// Draws the mesh of the object's mesh filter as translucent geometry through the camera: every
// triangle tinted by the material's colour, its alpha faded by the first texture channel's v
// (1 keeps the colour's alpha, 0 is clear), so a beam's uvs make it fade along its length.
//
// A material that carries "_FSpecularPos" also gets the painter's fake specular highlight: a soft
// round gleam at that world position, "_FakeShnRange" world units wide, "_FakeShnIntense" bright
// at its centre and "_FakeShnSmooth" (0..1) soft at its rim; with "_FakeShnOverlap" at 1 it may
// spill past the mesh, otherwise it lights the mesh's triangles only.
#include <array>
#include <vector>

#include "engine/render/MeshMaterial.h"
#include "engine/render/WorldPass.h"

namespace engine {

class MeshRenderer : public WorldRenderer {
public:
    MeshMaterialPtr sharedMaterial;

    bool IsVisible() const override;
    void DrawWorld(Painter& painter, const Camera& camera) override;

private:
    void DrawSpecular(Painter& painter, const Camera& camera, const std::vector<std::array<Vector2, 3>>& triangles) const;
};

}  // namespace engine
