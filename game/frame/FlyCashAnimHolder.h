#pragma once
// One coin of the money fly-in: it eases from its start to the money counter.
#include "engine/core/Math.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

class FlyCashAnimHolder {
public:
    float timer = 0;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;

    bool targetReach() const { return reached_; }
    // One frame's step; true once arrived (the coin is then hidden).
    bool Update(float speed);
    void Reset() {
        timer = 0;
        reached_ = false;
    }

private:
    bool reached_ = false;
};
