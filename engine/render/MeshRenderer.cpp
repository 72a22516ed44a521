/*
 * Projects a mesh's triangles through the camera and paints each as a piece of a small ramp
 * texture, whose alpha stands for the fade along v. The triangles that reach the screen are
 * collected on the way; if the material carries a highlight position, DrawSpecular then lays
 * concentric discs over them, cut to those same triangles unless the material lets the gleam
 * spill.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace engine {

namespace {

constexpr int kRampTexels = 64;

// A white column whose alpha climbs from 0 at the bottom to 1 at the top: texel v maps to alpha.
const Texture& AlphaRamp() {
    // Built once and kept for the program's life, so the texture pointer that the painter records
    // stays valid.
    static const std::shared_ptr<Texture> ramp = [] {
        auto texture = Texture::Create(1, kRampTexels);
        for (int y = 0; y < kRampTexels; ++y) {
            // Row 0 gets 255, row 63 gets 0, and row 32 gets 255 * 31 / 63, cut to 125.
            const auto alpha = static_cast<uint32_t>(255.0f * static_cast<float>(kRampTexels - 1 - y) / (kRampTexels - 1));
            texture->pixels[static_cast<size_t>(y)] = 0xFFFFFF00u | alpha;  // rows from the top
        }
        texture->name = "mesh alpha ramp";
        texture->MarkChanged();
        return texture;
    }();
    return *ramp;
}

// The part of a convex polygon inside a triangle (Sutherland-Hodgman against its three edges).
std::vector<Vector2> ClipToTriangle(std::vector<Vector2> polygon, std::array<Vector2, 3> tri) {
    const auto cross = [](Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    // The clipping below keeps what lies to the left of each edge, which is the inside only for
    // counter-clockwise corners.
    if (cross(tri[0], tri[1], tri[2]) < 0) std::swap(tri[1], tri[2]);  // counter-clockwise
    for (size_t e = 0; e < 3 && !polygon.empty(); ++e) {
        const Vector2 a = tri[e], b = tri[(e + 1) % 3];
        std::vector<Vector2> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
            const float cp = cross(a, b, p), cq = cross(a, b, q);
            if (cp >= 0) kept.push_back(p);
            // The edge from p to q crosses the line, so the crossing point is added. With cp = 3
            // and cq = -1 it lies 3 / 4 of the way to q. The signs differ here, so the divisor is
            // not zero.
            if ((cp >= 0) != (cq >= 0)) kept.push_back(p + (q - p) * (cp / (cp - cq)));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

}  // namespace

bool MeshRenderer::IsVisible() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return WorldRenderer::IsVisible() && filter && filter->sharedMesh && !filter->sharedMesh->triangles.empty();
}

void MeshRenderer::DrawWorld(Painter& painter, const Camera& camera) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const Mesh& mesh = *filter->sharedMesh;
    const Color tint = sharedMaterial ? sharedMaterial->color : Color::white();
    const Texture& ramp = AlphaRamp();
    const int count = static_cast<int>(mesh.vertices.size());
    std::vector<std::array<Vector2, 3>> onScreen;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        std::array<Vector2, 3> points;
        std::array<Vector2, 3> texels;
        bool drawable = true;
        for (size_t k = 0; k < 3; ++k) {
            const int index = mesh.triangles[t + k];
            if (index < 0 || index >= count) { drawable = false; break; }
            const Vector3 world = transform()->TransformPoint(mesh.vertices[static_cast<size_t>(index)]);
            // A triangle with any corner not in front of the camera is left out whole; it is not
            // cut at the camera.
            if (!WorldPass::InFront(camera, world)) { drawable = false; break; }
            points[k] = Vector2(WorldPass::ToScreen(camera, world));
            // A vertex without a uv counts as v = 1 and keeps the tint's full alpha.
            const float v = static_cast<size_t>(index) < mesh.uv.size() ? Mathf::Clamp01(mesh.uv[static_cast<size_t>(index)].y) : 1.0f;
            // Aims at texel centres: v = 0 gives 0.5, the middle of the bottom texel, and v = 1
            // gives 63.5, the middle of the top one.
            texels[k] = {0.5f, 0.5f + v * (kRampTexels - 1)};
        }
        if (!drawable) continue;
        painter.DrawTextureFan(ramp, points, texels, tint);
        onScreen.push_back(points);
    }
    // Runs after every triangle is painted, so the gleam lies on top of the whole mesh.
    if (!onScreen.empty() && sharedMaterial && sharedMaterial->HasProperty("_FSpecularPos"))
        DrawSpecular(painter, camera, onScreen);
}

void MeshRenderer::DrawSpecular(Painter& painter, const Camera& camera,
                                const std::vector<std::array<Vector2, 3>>& triangles) const {
    const MeshMaterial& m = *sharedMaterial;
    const auto pos = m.GetVector("_FSpecularPos");
    const float intensity = Mathf::Clamp01(m.GetFloat("_FakeShnIntense"));
    const float range = m.GetFloat("_FakeShnRange");
    const float smooth = Mathf::Clamp01(m.GetFloat("_FakeShnSmooth"));
    // Values never set read as 0, so a material with only a position shows no gleam.
    if (intensity <= 0 || range <= 0) return;
    const Vector3 centre{pos[0], pos[1], pos[2]};
    if (!WorldPass::InFront(camera, centre)) return;
    const Vector2 at = Vector2(WorldPass::ToScreen(camera, centre));
    // The range is the gleam's full width, hence the half.
    const float radius = range * 0.5f * WorldPass::PixelsPerUnit(camera, centre);
    const bool clipped = m.GetFloat("_FakeShnOverlap") <= 0.5f;
    // Pieces cut along shared edges meet exactly only with hard edges.
    const bool antiAlias = painter.antiAlias();
    if (clipped) painter.SetAntiAlias(false);
    // Rings from the rim inwards; each adds alpha, so the centre is the brightest. A smooth gleam
    // spreads its light over every ring, a hard one keeps it in a disc.
    constexpr int kRings = 8;
    constexpr int kSides = 32;
    for (int ring = 0; ring < kRings; ++ring) {
        // The rings are full discs of shrinking radius, 1, 0.875 and so on down to 0.125 of the
        // whole, so the centre is covered by all eight.
        const float f = 1.0f - static_cast<float>(ring) / kRings;
        // The outer ring carries the hard part of the gleam; every ring a share of the soft part.
        const float alpha = std::min(1.0f, intensity * smooth / kRings + (ring == 0 ? intensity * (1 - smooth) : 0.0f));
        // With intensity 0.8 and smoothness 0.5 every ring has alpha 0.05 and the outer one 0.05 +
        // 0.4 = 0.45. At smoothness 0 the inner rings have none and are skipped here.
        if (alpha <= 0) continue;
        std::vector<Vector2> rim(kSides);
        for (int i = 0; i < kSides; ++i) {
            const float a = Mathf::PI * 2 * static_cast<float>(i) / kSides;
            rim[static_cast<size_t>(i)] = at + Vector2{std::cos(a), std::sin(a)} * (radius * f);
        }
        if (!clipped) {
            painter.FillPolygon(rim, Color(1, 1, 1, alpha));
            continue;
        }
        for (const auto& triangle : triangles) {
            const std::vector<Vector2> piece = ClipToTriangle(rim, triangle);
            if (piece.size() >= 3) painter.FillPolygon(piece, Color(1, 1, 1, alpha));
        }
    }
    // Puts back the caller's setting, which was switched off above for the clipped case.
    painter.SetAntiAlias(antiAlias);
}

}  // namespace engine
