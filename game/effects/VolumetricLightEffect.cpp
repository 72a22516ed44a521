#include "game/effects/VolumetricLightEffect.h"

#include <cmath>

using engine::Mathf::Clamp01;
using engine::Vector2;
using engine::Vector3;

void VolumetricLightEffect::Reset() {
    meshFilter = GetComponent<engine::MeshFilter>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
}

void VolumetricLightEffect::RefreshLight() {
    switch (type) {
        case VolumetricLightMeshType::Frustrum: mesh = CreateFrustrumMesh(); break;
        case VolumetricLightMeshType::Cone: mesh = CreateConeMesh(); break;
        default: break;  // an unknown kind keeps the beam it had
    }
    if (meshFilter) meshFilter->sharedMesh = mesh;
    if (meshRenderer && meshRenderer->sharedMaterial) meshRenderer->sharedMaterial->color = color;
}

std::shared_ptr<engine::Mesh> VolumetricLightEffect::CreateFrustrumMesh() const {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "Frustrum Mesh";
    const float w = rayWidth, d = rayDepth, L = rayLength;
    const float s = rayLength * std::tan(lightAngle * engine::Mathf::Deg2Rad);
    const float f = 2 * s, wo = widthOffset, dOff = depthOffset;
    m->vertices = {
        {-w / 2, 0, d / 2},
        {-w / 2, 0, -d / 2},
        {w / 2, 0, -d / 2},
        {w / 2, 0, d / 2},
        {-w / 2 - f * (1 - wo), -L, d / 2 + f * dOff},
        {-w / 2 - f * (1 - wo), -L, -d / 2 - f * (1 - dOff)},
        {w / 2 + f * wo, -L, -d / 2 - f * (1 - dOff)},
        {w / 2 + f * wo, -L, d / 2 + f * dOff},
    };
    m->uv = {{0, 1}, {1, 1}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        m->triangles.insert(m->triangles.end(), {i, j, j + 4, i, j + 4, i + 4});
    }
    m->RecalculateNormals();
    return m;
}

std::shared_ptr<engine::Mesh> VolumetricLightEffect::CreateConeMesh() const {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "Cone Mesh";
    const int n = resolution;
    if (n <= 0) return m;
    const float s = rayLength * std::tan(lightAngle * engine::Mathf::Deg2Rad);
    const float shiftX = s * (2 * Clamp01(widthOffset) - 1);
    const float shiftZ = s * (2 * Clamp01(depthOffset) - 1);
    for (int k = 0; k < n; ++k) {
        const float theta = static_cast<float>(k) / static_cast<float>(n) * 360.0f * engine::Mathf::Deg2Rad;
        m->vertices.push_back({radius * std::cos(theta), 0, radius * std::sin(theta)});
        m->uv.push_back(Vector2{0, 1});
    }
    for (int k = 0; k < n; ++k) {
        const float theta = static_cast<float>(k) / static_cast<float>(n) * 360.0f * engine::Mathf::Deg2Rad;
        m->vertices.push_back({(radius + s) * std::cos(theta) + shiftX, -rayLength, (radius + s) * std::sin(theta) + shiftZ});
        m->uv.push_back(Vector2{0, 0});
    }
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        m->triangles.insert(m->triangles.end(), {k, j, n + j, k, n + j, n + k});
    }
    m->RecalculateNormals();
    return m;
}
