#pragma once
// An infinite plane for ray intersections (dragging a turret over the ground, say).
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

struct Plane {
    Vector3 normal{0, 1, 0};  // normalised
    float distance = 0;       // from the origin along the normal, negated: dot(normal, p) + distance = 0

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
    // True when the ray meets the plane ahead of its origin; `enter` is the distance along the
    // ray. A ray parallel to the plane gives false and enter 0; a plane behind the ray gives
    // false and a negative enter.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
