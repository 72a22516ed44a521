/*
 * Builds circles and boxes and answers three questions about circles and convex polygons: does a
 * shape hold a point, where does a ray enter it, do two shapes overlap. Polygon tests walk the
 * edges in counter-clockwise order, so a point's side of an edge tells inside from outside.
 * Raycast asks Contains first and then solves for the entry point; Overlaps picks a method by the
 * pair of shape kinds. Boundaries count as part of a shape, so shapes that just touch overlap.
 */
#include "engine/physics/ShapeMath2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::shape2d {

namespace {

// Squared distance from p to the segment a-b.
float SegmentDistanceSq(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len = ab.sqrMagnitude();
    // A segment of zero length would divide by zero; t = 0 measures to point a instead.
    float t = len > 0 ? Vector2::Dot(p - a, ab) / len : 0.0f;
    t = Mathf::Clamp01(t);
    return (a + ab * t - p).sqrMagnitude();
}

bool PolygonContains(const Collider2D::Shape& s, Vector2 p) {
    if (s.count < 3) return false;
    for (int i = 0; i < s.count; ++i) {
        const Vector2 a = s.points[i], b = s.points[(i + 1) % s.count];
        // With counter-clockwise points the inside lies to the left of each edge, so one negative
        // cross product puts p outside. Zero means on the edge's line and passes.
        if (Cross(b - a, p - a) < 0) return false;
    }
    return true;
}

void Project(const Collider2D::Shape& s, Vector2 axis, float& lo, float& hi) {
    lo = hi = Vector2::Dot(s.points[0], axis);
    for (int i = 1; i < s.count; ++i) {
        const float d = Vector2::Dot(s.points[i], axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// Looks for a gap between the shapes along the normals of a's edges alone, which is why Overlaps
// calls it in both orders. The axis needs no normalising, as both projections stretch by the same
// factor.
bool SeparatedOnEdges(const Collider2D::Shape& a, const Collider2D::Shape& b) {
    for (int i = 0; i < a.count; ++i) {
        const Vector2 e = a.points[(i + 1) % a.count] - a.points[i];
        const Vector2 axis{-e.y, e.x};
        float aLo, aHi, bLo, bHi;
        Project(a, axis, aLo, aHi);
        Project(b, axis, bLo, bHi);
        if (aHi < bLo || bHi < aLo) return true;
    }
    return false;
}

bool PolygonCircle(const Collider2D::Shape& poly, Vector2 c, float r) {
    if (PolygonContains(poly, c)) return true;
    for (int i = 0; i < poly.count; ++i)
        if (SegmentDistanceSq(c, poly.points[i], poly.points[(i + 1) % poly.count]) <= r * r) return true;
    return false;
}

}  // namespace

bool Contains(const Collider2D::Shape& s, Vector2 p) {
    if (s.circle) return (p - s.center).sqrMagnitude() <= s.radius * s.radius;
    return PolygonContains(s, p);
}

bool Raycast(const Collider2D::Shape& s, Vector2 origin, Vector2 dir, float maxDistance, float& distance,
             Vector2& normal) {
    if (Contains(s, origin)) {
        distance = 0;
        normal = -dir;
        return true;
    }
    if (s.circle) {
        const Vector2 m = origin - s.center;
        // Solves t*t + 2*b*t + c = 0, which relies on dir having unit length. From 5 units left of
        // a circle of radius 2, heading right: b = -5, c = 21, disc = 4, so t = 5 - 2 = 3. A
        // positive b means the ray leads away from the centre.
        const float b = Vector2::Dot(m, dir);
        const float c = m.sqrMagnitude() - s.radius * s.radius;
        const float disc = b * b - c;
        if (b > 0 || disc < 0) return false;
        const float t = -b - std::sqrt(disc);
        if (t < 0 || t > maxDistance) return false;
        distance = t;
        normal = (origin + dir * t - s.center).normalized();
        return true;
    }
    // Clip the ray against every edge's half-plane.
    float tEnter = 0, tExit = std::numeric_limits<float>::infinity();
    Vector2 enterNormal;
    for (int i = 0; i < s.count; ++i) {
        const Vector2 a = s.points[i], b = s.points[(i + 1) % s.count];
        const Vector2 e = b - a;
        const Vector2 outward = Vector2{e.y, -e.x}.normalized();
        const float denom = Vector2::Dot(outward, dir);
        const float num = Vector2::Dot(outward, a - origin);
        if (std::fabs(denom) < 1e-12f) {
            if (num < 0) return false;  // parallel and outside this edge
            continue;
        }
        // A negative denom crosses into the half-plane, a positive one out of it. For a square
        // from -1 to 1 and a ray from (-3, 0) to the right, the left edge gives tEnter 2 and the
        // right edge tExit 4; entering after leaving would be a miss.
        const float t = num / denom;
        if (denom < 0) {
            if (t > tEnter) { tEnter = t; enterNormal = outward; }
        } else {
            tExit = std::min(tExit, t);
        }
        if (tEnter > tExit) return false;
    }
    if (tEnter > maxDistance) return false;
    distance = tEnter;
    normal = enterNormal;
    return true;
}

bool Overlaps(const Collider2D::Shape& a, const Collider2D::Shape& b) {
    if (a.circle && b.circle) {
        const float r = a.radius + b.radius;
        return (a.center - b.center).sqrMagnitude() <= r * r;
    }
    if (a.circle) return PolygonCircle(b, a.center, a.radius);
    if (b.circle) return PolygonCircle(a, b.center, b.radius);
    return !SeparatedOnEdges(a, b) && !SeparatedOnEdges(b, a);
}

Collider2D::Shape MakeBox(Vector2 center, Vector2 size, float angleDeg) {
    Collider2D::Shape s;
    s.count = 4;
    s.center = center;
    const float rad = angleDeg * Mathf::Deg2Rad;
    const float c = std::cos(rad), sn = std::sin(rad);
    // Taking absolute sizes keeps the corners counter-clockwise for a negative size too, as the
    // edge tests need.
    const Vector2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    const Vector2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i)
        s.points[i] = center + Vector2{local[i].x * c - local[i].y * sn, local[i].x * sn + local[i].y * c};
    return s;
}

Collider2D::Shape MakeCircle(Vector2 center, float radius) {
    Collider2D::Shape s;
    s.circle = true;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

}  // namespace engine::shape2d
