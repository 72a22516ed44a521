#pragma once
// The pop of a button when it is clicked: its scale grows by the settings' `increaseScale` and goes
// back, at the settings' speed. A click during a pop starts it again from the resting scale.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "game/frame/data/InformationsInGame.h"

class ButtonAnim : public engine::Component {
public:
    const ButtonAnimSettingData* set = nullptr;
    engine::Vector3 initScale{1, 1, 1};    // the scale at start
    engine::Vector3 targetScale{1, 1, 1};  // initScale + increaseScale on each axis

    void Start() override;
    void OnDestroy() override;
    // Only while the button's object and all its ancestors are active.
    void ButtonPop();

private:
    engine::RoutineHandle pop_;
};
