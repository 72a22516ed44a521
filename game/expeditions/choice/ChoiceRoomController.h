#pragma once
// The trigger of a choice room on a location. The walker finds it ahead and stops in it; once
// entered, the trigger is switched off so it is not found again.
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class ChoiceRoomController : public engine::Component {
public:
    engine::Ref<engine::Collider2D> _boxCollider2D;

    void OnEnable() override;
    void DeactivateChoiceCollider();
    void DelateChoiceRoom();
};
