#pragma once
// A light beam as translucent geometry: a frustum (a box section widening with distance) or a
// cone, hanging down from the object, built when the component is created. The mesh renderer
// draws it in the material's colour, fading along its length.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

enum class VolumetricLightMeshType : int32_t {
    Frustrum = 0,
    Cone = 1,
};

class VolumetricLightEffect : public engine::Component {
public:
    VolumetricLightMeshType type = VolumetricLightMeshType::Frustrum;
    float rayWidth = 1;       // the frustum's section at its source
    float rayDepth = 1;
    int32_t resolution = 16;  // sides of the cone
    float radius = 0.5f;      // the cone's source radius
    float rayLength = 4;
    float lightAngle = 15;    // degrees
    float widthOffset = 0.5f;
    float depthOffset = 0.5f;
    engine::Color color{1, 0.9f, 0.6f, 0.35f};
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Mesh> mesh;  // the generated mesh

    void Awake() override { RefreshLight(); }
    // Builds the mesh for `type` (any other value keeps the previous mesh), hands it to the
    // filter and gives the renderer's material the beam's colour.
    void RefreshLight();
    // Finds the filter and renderer of the same object (an editor hook).
    void Reset();

    std::shared_ptr<engine::Mesh> CreateFrustrumMesh() const;
    std::shared_ptr<engine::Mesh> CreateConeMesh() const;
};
