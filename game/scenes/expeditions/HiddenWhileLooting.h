#pragma once
// Scene art of the choice room: once a box is chosen, its items are listed by the looting panel,
// and the choice window is hidden under it meanwhile rather than framing it.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace game {

class HiddenWhileLooting : public engine::Component {
public:
    engine::Ref<engine::GameObject> window;

    void LateUpdate() override;
};

}  // namespace game
