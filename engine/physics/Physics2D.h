#pragma once
// 2D physics queries over the enabled colliders (Collider2D.h). Layer masks select colliders by
// their object's layer (LayerMask.h). Triggers are found like any other collider.
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

class Physics2D {
public:
    // A ray that starts inside a collider hits it at the origin (distance 0, normal against the
    // direction). A zero direction tests the origin point alone, as a tap on a world object does.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = INFINITY, int layerMask = ~0);
    // Every hit, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = INFINITY,
                                                int layerMask = ~0);

    // Overlaps: "all" results are sorted by the colliders' world z (nearest the default camera
    // first), then by the order the colliders were enabled; the single forms return the first.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = ~0);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = ~0);
    // A box of `size` centred at `center`, turned by `angle` degrees counter-clockwise.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = ~0);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask = ~0);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = ~0);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = ~0);
};

}  // namespace engine
