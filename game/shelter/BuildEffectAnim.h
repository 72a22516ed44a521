#pragma once
// The light-and-scale effect a room plays when its build or an upgrade finishes: the front light
// brightens and the room swells a little while sparks fly, then both settle back.
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

class BuildEffectAnim : public engine::Component {
public:
    float animSpeed = 60;
    engine::Ref<engine::SpriteRenderer> frontLight;
    engine::Ref<engine::Transform> targetZscale;
    engine::Color startLightColor{1, 1, 1, 0};
    engine::Color targetLightColor{1, 0.85f, 0.5f, 0.55f};
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 endScale{1.04f, 1.04f, 1};
    engine::Ref<engine::GameObject> particleObject;
    engine::RoutineHandle anim;

    // Nothing while an expedition location is shown.
    void StartAnim();

private:
    engine::Routine BuildAnim();
};
