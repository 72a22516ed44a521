/*
 * Lists the enabled 2D colliders in a shared registry and turns each one's local settings into a
 * world shape. Queries walk Active() and call WorldShape(), which reads the transform on each
 * call, so a moved object needs no update here. Bounds come from that same shape.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeMath2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

std::vector<Collider2D*>& Registry() {
    // Never freed: components may unregister while the program's statics are torn down.
    static auto* list = new std::vector<Collider2D*>();
    static const bool hooked = [] {
        Runtime::AddResetHook([] { Collider2D::ResetRegistry(); });
        return true;
    }();
    (void)hooked;
    return *list;
}

Rect BoundsOf(const Collider2D::Shape& s) {
    // The rectangle is a corner plus a size: centre (2, 3) with radius 1 gives x 1, y 2, width 2,
    // height 2.
    if (s.circle) return {s.center.x - s.radius, s.center.y - s.radius, s.radius * 2, s.radius * 2};
    // A polygon needs at least one point, since the first one seeds both corners.
    Vector2 lo = s.points[0], hi = s.points[0];
    for (int i = 1; i < s.count; ++i) {
        lo = {std::min(lo.x, s.points[i].x), std::min(lo.y, s.points[i].y)};
        hi = {std::max(hi.x, s.points[i].x), std::max(hi.y, s.points[i].y)};
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace

Collider2D::~Collider2D() {
    if (registered_) {
        auto& list = Registry();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer() : 0; }

// Tests the shape alone: neither the enabled state nor the layer is looked at, unlike the
// Physics2D queries.
bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return shape2d::Contains(WorldShape(), worldPoint); }

void Collider2D::OnEnable() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void Collider2D::OnDisable() {
    if (!registered_) return;
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    registered_ = false;
}

const std::vector<Collider2D*>& Collider2D::Active() { return Registry(); }

void Collider2D::ResetRegistry() {
    // Colliders freed by a reset unregister themselves; anything left is stale.
    Registry().clear();
}

Collider2D::Shape BoxCollider2D::WorldShape() const {
    Shape s;
    s.count = 4;
    const Vector2 h = size * 0.5f;
    // With positive sizes the corners run counter-clockwise from the lower left: size (2, 1)
    // without offset gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5). One negative size component
    // reverses them, which the swap below also corrects.
    const Vector2 local[4] = {{offset.x - h.x, offset.y - h.y}, {offset.x + h.x, offset.y - h.y},
                              {offset.x + h.x, offset.y + h.y}, {offset.x - h.x, offset.y + h.y}};
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (int i = 0; i < 4; ++i) s.points[i] = Vector2(m.MultiplyPoint3x4(Vector3(local[i])));
    // A mirrored scale reverses the winding; the queries expect counter-clockwise corners.
    if (shape2d::Cross(s.points[1] - s.points[0], s.points[2] - s.points[0]) < 0) std::swap(s.points[1], s.points[3]);
    s.center = Vector2(m.MultiplyPoint3x4(Vector3(offset)));
    return s;
}

Rect BoxCollider2D::bounds() const { return BoundsOf(WorldShape()); }

Collider2D::Shape CircleCollider2D::WorldShape() const {
    Shape s;
    // The point count stays 0 for a circle, so code that takes a Shape must look at this flag
    // before reading points.
    s.circle = true;
    s.center = Vector2(transform()->TransformPoint(Vector3(offset)));
    const Vector3 scale = transform()->lossyScale();
    // The shape stays a circle under uneven scale by taking the larger of the two: radius 0.5 at
    // scale (2, -3) becomes 1.5. Absolute values keep a mirrored object's radius positive.
    s.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

Rect CircleCollider2D::bounds() const { return BoundsOf(WorldShape()); }

}  // namespace engine
