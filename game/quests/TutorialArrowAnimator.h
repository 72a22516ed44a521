#pragma once
// The pointing arrow that tutorials switch on inside panels: it slides from its start marker to its
// end marker, disappears for a moment and jumps back, over and over; it may follow another object.
// `animTarget` is the moving graphic, a child of the arrow's own object.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "game/frame/HelpFunc.h"

class TutorialArrowAnimator : public engine::Component {
public:
    float animSpeed = 1;  // timer units per second
    EaseFunctions function = EaseFunctions::Normal;
    float backDelay = 0.5f;
    engine::Ref<engine::Transform> startPos_Anim;
    engine::Ref<engine::Transform> endPos_Anim;
    engine::Ref<engine::Transform> animTarget;
    bool hideOnStart = false;
    engine::Vector3 targetOffset;
    engine::Ref<engine::Transform> targetPos;
    float animTimer = 0;
    bool isTargetSet = false;
    bool isDisplay = true;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnHideArrow();
    void SetTarget(engine::Transform* target);
    void ArrowAnimationFromStartToEnd_Teleport();

private:
    void BackToStart();
};
