#pragma once
// The curve of a character's throws: four control points of a cubic Bezier curve, p0 at the hand
// and p3 where the thrown item lands. Each character's animation controller holds one (`grenades`).
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

class GrenadesFlightPath : public engine::Component {
public:
    engine::Ref<engine::Transform> p0, p1, p2, p3;

    // (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3, each point at its current world position.
    static engine::Vector3 GetBezierPosition(float t, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                             engine::Vector3 d) {
        const float u = 1 - t;
        return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
    }
};
