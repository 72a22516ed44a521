#pragma once
// A pulsing highlight: the target's scale goes from the start scale to the end scale and back,
// over and over, through the chosen easing.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "game/frame/HelpFunc.h"

class TutorialBumpAnimation : public engine::Component {
public:
    float animSpeed = 1;
    EaseFunctions function = EaseFunctions::Normal;
    engine::Vector3 startScale_Anim{1, 1, 1};
    engine::Vector3 endScale_Anim{1, 1, 1};
    engine::Ref<engine::Transform> animTarget;
    float animTimer = 0;

    void Update() override;
};
