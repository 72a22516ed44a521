#pragma once
// The four points a thrown item flies along, copied from the thrower's flight path when the throw
// starts; read at their current world positions on every step of the flight.
#include "engine/core/Math.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "game/expeditions/fight/GrenadesFlightPath.h"

struct ThrownCurve {
    engine::Ref<engine::Transform> p0, p1, p2, p3;

    void Set(const GrenadesFlightPath* path) {
        if (!path) return;
        p0 = path->p0;
        p1 = path->p1;
        p2 = path->p2;
        p3 = path->p3;
    }
    bool IsSet() const { return p0 && p1 && p2 && p3; }
    engine::Vector3 Point(const engine::Ref<engine::Transform>& p) const { return p ? p->position() : engine::Vector3{}; }
    engine::Vector3 GetBezierPosition(float t) const {
        return GrenadesFlightPath::GetBezierPosition(t, Point(p0), Point(p1), Point(p2), Point(p3));
    }
};
