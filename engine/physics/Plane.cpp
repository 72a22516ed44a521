/*
 * Describes a plane by a unit normal and an offset for which Dot(normal, p) + distance is 0 at its
 * points, and intersects rays with it.
 */
#include "engine/physics/Plane.h"

#include <cmath>

namespace engine {

// The offset is computed from the normalised member, so normal must be initialised before
// distance.
Plane::Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float vdot = Vector3::Dot(ray.direction, normal);
    const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-7f) {
        enter = 0;
        return false;
    }
    enter = ndot / vdot;
    // A plane behind the origin gives false, but enter still receives the negative value.
    return enter > 0;
}

}  // namespace engine
