#pragma once
// Geometry behind the 2D queries: convex polygons (counter-clockwise) and circles.
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace engine::shape2d {

inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool Contains(const Collider2D::Shape& s, Vector2 p);
// Entry distance along the unit direction `dir`, in [0, maxDistance]; 0 when `origin` is inside.
bool Raycast(const Collider2D::Shape& s, Vector2 origin, Vector2 dir, float maxDistance, float& distance,
             Vector2& normal);
bool Overlaps(const Collider2D::Shape& a, const Collider2D::Shape& b);

// A box of `size` about `center`, turned `angleDeg` counter-clockwise.
Collider2D::Shape MakeBox(Vector2 center, Vector2 size, float angleDeg);
Collider2D::Shape MakeCircle(Vector2 center, float radius);

}  // namespace engine::shape2d
