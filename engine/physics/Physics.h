#pragma once
// 3D ray queries against box colliders.
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

class BoxCollider;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform() const;
};

class Physics {
public:
    // The nearest box the ray enters within `maxDistance`; a box the ray starts inside is not
    // hit. False, and `hit` untouched, when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY, int layerMask = ~0);
    static bool Raycast(const Ray& ray, float maxDistance = INFINITY, int layerMask = ~0);
    // Every box hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY, int layerMask = ~0);
};

}  // namespace engine
