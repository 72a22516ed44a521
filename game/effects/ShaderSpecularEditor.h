#pragma once
// Drives a material's fake specular highlight: every frame it hands the material the object's
// position as the gleam's place, with its overlap, intensity, range and smoothness. The first
// material is driven by the values set here; after a frame without a material, the next one's own
// values are read back first, so swapping materials keeps each one's look.
#include "engine/render/MeshMaterial.h"
#include "engine/runtime/Component.h"

class ShaderSpecularEditor : public engine::Component {
public:
    engine::MeshMaterialPtr material;
    bool overlap = false;
    float intensinity = 0.6f;
    float range = 1;
    float smoothness = 0.5f;
    bool isInit = true;

    void Update() override;
};
