/*
 * Answers 2D ray and overlap questions by walking the registered colliders, filtering them with
 * Selected and testing their world shapes with the shape2d functions. Point, box and circle
 * overlaps share Collect and come out by z, while rays come out by distance. The single-result
 * forms compute the whole sorted list and take its front, so they save no work over the "all"
 * forms.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ShapeMath2D.h"
#include "engine/runtime/GameObject.h"

namespace engine {

namespace {

bool Selected(const Collider2D* c, int layerMask) {
    return c->isActiveAndEnabled() && LayerMask::Contains(layerMask, c->layer());
}

// Overlap results by world z, then by the order the colliders were enabled (the registry's).
std::vector<Collider2D*> Collect(const Collider2D::Shape* query, Vector2 point, int layerMask) {
    // A null query means a point test; with a query shape the point is ignored.
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::Active()) {
        if (!Selected(c, layerMask)) continue;
        // Computed once per collider and query, since each call transforms the shape anew.
        const Collider2D::Shape shape = c->WorldShape();
        if (query ? shape2d::Overlaps(shape, *query) : shape2d::Contains(shape, point)) out.push_back(c);
    }
    // Lower z comes first; stability is what keeps the registry order among colliders at the same
    // z.
    std::stable_sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    return out;
}

Collider2D* First(const std::vector<Collider2D*>& all) { return all.empty() ? nullptr : all.front(); }

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    const Vector2 dir = direction.normalized();
    const bool pointOnly = dir == Vector2::zero();
    // A negative length is treated as 0 rather than casting backwards.
    if (distance < 0) distance = 0;
    for (Collider2D* c : Collider2D::Active()) {
        if (!Selected(c, layerMask)) continue;
        const Collider2D::Shape shape = c->WorldShape();
        RaycastHit2D h;
        if (pointOnly) {
            // In the point test a hit keeps the default normal and its point is the origin itself.
            if (!shape2d::Contains(shape, origin)) continue;
            h.distance = 0;
        } else if (!shape2d::Raycast(shape, origin, dir, distance, h.distance, h.normal)) {
            continue;
        }
        h.collider = c;
        // The direction has unit length here, so the distance is in world units: from (1, 0) along
        // (3, 0), a hit at distance 2 lies at (3, 0).
        h.point = origin + dir * h.distance;
        hits.push_back(h);
    }
    // Hits at equal distance stay in registry order. In a point test every distance is 0, so the
    // collider enabled first leads, whereas OverlapPoint would put the one with the lowest z
    // first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    // A miss gives a hit with a null collider, which tests as false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Collect(nullptr, point, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(OverlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    const Collider2D::Shape box = shape2d::MakeBox(center, size, angle);
    // The centre only fills the point parameter, which is unused when a shape is given.
    return Collect(&box, center, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    return First(OverlapBoxAll(center, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    const Collider2D::Shape circle = shape2d::MakeCircle(center, radius);
    return Collect(&circle, center, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    return First(OverlapCircleAll(center, radius, layerMask));
}

}  // namespace engine
