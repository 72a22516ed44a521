#pragma once
// A quest giver standing in a quest room of a location. The walker finds it by its trigger; once
// met, the trigger is switched off so it is not found again.
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

class QuestNpcController : public engine::Component {
public:
    engine::Ref<engine::Collider2D> _boxCollider2D;

    void OnEnable() override;
    void DeactivNpc();
    void DelateNpc();
};
