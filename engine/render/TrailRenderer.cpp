/*
 * Keeps a list of timed positions and draws them as one polyline. LateUpdate drops old points and
 * adds new ones, and DrawWorld hands what is left to LineRenderer.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace engine {

// The list is oldest first, so everything before the first young enough point has expired. With
// `time` 5 and now 12, a point from 7.0 goes and one from 7.1 stays.
void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    const auto expired = std::find_if(points_.begin(), points_.end(),
                                      [&](const Point& p) { return now - p.time < static_cast<double>(time); });
    points_.erase(points_.begin(), expired);
    // Checked after the expiry above, so a trail that has stopped emitting still shrinks away.
    if (!emitting) return;
    const Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

// Without points there is nothing to draw, even while emitting.
bool TrailRenderer::IsVisible() const { return WorldRenderer::IsVisible() && !points_.empty(); }

void TrailRenderer::DrawWorld(Painter& painter, const Camera& camera) {
    std::vector<Vector3> line;
    line.reserve(points_.size() + 1);
    for (const Point& p : points_) line.push_back(p.position);
    // The head follows the object between points.
    if (emitting) line.push_back(transform()->position());
    // Drawn from the tail (end values) to the head (start values).
    LineRenderer::DrawPolyline(painter, camera, line, endWidth, startWidth, endColor, startColor);
}

}  // namespace engine
