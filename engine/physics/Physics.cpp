/*
 * Casts rays against the registered boxes in one linear pass. RaycastAll normalises the direction,
 * filters by active state and layer, lets RayBox test each remaining box in that box's local
 * space, and sorts the hits. Both Raycast forms build that full list and use its front, so they
 * cost as much as RaycastAll.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/runtime/GameObject.h"

namespace engine {

namespace {

// Slab test in the box's local space. The local ray keeps the world ray's parameter, so the
// entry parameter is the world distance along the (unit) world direction.
bool RayBox(const BoxCollider& box, const Ray& ray, float maxDistance, RaycastHit& hit) {
    const Matrix4x4 toLocal = box.transform()->worldToLocalMatrix();
    const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    // The direction is left unnormalised so that it carries the box's scale. For a unit box at the
    // origin scaled by 2 and a ray from x = -5 along +x, the local origin is -2.5 and the local
    // step 0.5; the low face at -0.5 gives 4, the world distance to x = -1.
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    const Vector3 half = box.size * 0.5f;
    // Absolute half sizes keep lo at or below hi when a size is negative.
    const float lo[3] = {box.center.x - std::fabs(half.x), box.center.y - std::fabs(half.y), box.center.z - std::fabs(half.z)};
    const float hi[3] = {box.center.x + std::fabs(half.x), box.center.y + std::fabs(half.y), box.center.z + std::fabs(half.z)};
    const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
    float tEnter = -std::numeric_limits<float>::infinity(), tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to this pair of faces would divide by almost zero. It misses when it runs
        // outside them; otherwise this axis sets no limit.
        if (std::fabs(dd[a]) < 1e-12f) {
            if (oo[a] < lo[a] || oo[a] > hi[a]) return false;
            continue;
        }
        float t0 = (lo[a] - oo[a]) / dd[a], t1 = (hi[a] - oo[a]) / dd[a];
        float sign = -1;  // entering through the low face
        // A ray heading down the axis meets the high face first, so the two are exchanged and the
        // normal points up the axis.
        if (t0 > t1) { std::swap(t0, t1); sign = 1; }
        // The box is entered at the last of the three entries. The strict comparison lets the
        // earlier axis supply the normal when a ray meets an edge or corner exactly.
        if (t0 > tEnter) { tEnter = t0; enterAxis = a; enterSign = sign; }
        tExit = std::min(tExit, t1);
        // One pair of faces is left before another is entered, so the ray passes the box by.
        if (tEnter > tExit) return false;
    }
    // A ray that starts inside the box does not hit it.
    if (enterAxis < 0 || tEnter < 0 || tEnter > maxDistance) return false;
    float n[3] = {0, 0, 0};
    n[enterAxis] = enterSign;
    // Normals go back to the world by the transpose of the world-to-local matrix.
    Vector3 wn{toLocal.at(0, 0) * n[0] + toLocal.at(1, 0) * n[1] + toLocal.at(2, 0) * n[2],
               toLocal.at(0, 1) * n[0] + toLocal.at(1, 1) * n[1] + toLocal.at(2, 1) * n[2],
               toLocal.at(0, 2) * n[0] + toLocal.at(1, 2) * n[1] + toLocal.at(2, 2) * n[2]};
    hit.collider = const_cast<BoxCollider*>(&box);
    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    hit.normal = wn.normalized();
    return true;
}

}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    Ray unit = ray;
    unit.direction = ray.direction.normalized();
    // Without a direction there is no ray, so nothing is hit, even at the origin.
    if (unit.direction == Vector3::zero()) return hits;
    for (BoxCollider* box : BoxCollider::Active()) {
        if (!box->isActiveAndEnabled() || !LayerMask::Contains(layerMask, box->layer())) continue;
        RaycastHit h;
        if (RayBox(*box, unit, maxDistance, h)) hits.push_back(h);
    }
    // A stable sort keeps boxes at equal distance in registry order, so repeated queries agree on
    // which comes first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit h;
    return Raycast(ray, h, maxDistance, layerMask);
}

}  // namespace engine
