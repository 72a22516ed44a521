/*
 * Turns a list of points into straight screen lines. DrawWorld brings the points into world space,
 * closes the loop if asked and hands them to DrawPolyline, which is static and needs no renderer
 * object; it projects each segment through the camera and draws it in one width and one colour,
 * both taken at the segment's middle.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/runtime/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    // An index outside the list is ignored; setting a point never lengthens the list.
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3::zero();
}

bool LineRenderer::IsVisible() const { return WorldRenderer::IsVisible() && positions.size() >= 2; }

void LineRenderer::DrawWorld(Painter& painter, const Camera& camera) {
    std::vector<Vector3> world;
    world.reserve(positions.size() + 1);
    for (const Vector3& p : positions) world.push_back(useWorldSpace ? p : transform()->TransformPoint(p));
    if (loop && world.size() > 2) world.push_back(world.front());
    DrawPolyline(painter, camera, world, startWidth, endWidth, startColor, endColor);
}

void LineRenderer::DrawPolyline(Painter& painter, const Camera& camera, const std::vector<Vector3>& points,
                                float startWidth, float endWidth, Color startColor, Color endColor) {
    if (points.size() < 2) return;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
    float along = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = points[i - 1], b = points[i];
        const float length = Vector3::Distance(a, b);
        // Segments 3 and 1 long have their middles at 1.5 / 4 = 0.375 and 3.5 / 4 = 0.875 of the
        // way. The other branch avoids dividing by zero when all points coincide.
        const float mid = total > 0 ? (along + length * 0.5f) / total : static_cast<float>(i) / static_cast<float>(points.size());
        along += length;
        // `along` has already moved on, so a skipped segment leaves the width and colour of the
        // later ones unchanged.
        if (!WorldPass::InFront(camera, a) || !WorldPass::InFront(camera, b)) continue;
        const Vector3 centre = (a + b) * 0.5f;
        const float width = Mathf::LerpUnclamped(startWidth, endWidth, mid) * WorldPass::PixelsPerUnit(camera, centre);
        const Color color = Color::Lerp(startColor, endColor, mid);
        painter.DrawLine(Vector2(WorldPass::ToScreen(camera, a)), Vector2(WorldPass::ToScreen(camera, b)), width, color);
    }
}

}  // namespace engine
