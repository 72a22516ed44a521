#pragma once
// The money fly-in: the money counter panel slides in, a stream of coins flies from a screen point
// to it, and the panel slides out again once the last coin has arrived. A request made while one
// runs is ignored. Registers with the item hub, through which every caller reaches it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"
#include "game/frame/FlyCashAnimHolder.h"

class AddCashAnimator_UI : public engine::Component {
public:
    float animationSpeed = 1;
    float cashFlySpeed = 1;
    float cashFlyFrequency = 0.2f;
    engine::Ref<engine::Text> cashValueHolder;
    engine::Ref<engine::Text> premiumValueHolder;
    engine::Ref<engine::Transform> animationTarget;
    engine::Ref<engine::Transform> cashObjectsParent;
    engine::Ref<engine::Transform> closePosition;
    engine::Ref<engine::Transform> openPosition;
    engine::Ref<engine::Transform> currencyTravelPosition;
    engine::RoutineHandle addCashAnimCoroutine;
    bool isAnimating = false;
    std::vector<engine::Ref<engine::GameObject>> cashObjects;
    std::vector<FlyCashAnimHolder> cashObjectsAnimations;

    void Start() override;
    void PlayAddCashAnimation(engine::Vector3 startPosition);

private:
    engine::Routine CashSequence(engine::Vector3 startPosition);
    engine::Routine Slide(engine::Vector3 from, engine::Vector3 to);
};
