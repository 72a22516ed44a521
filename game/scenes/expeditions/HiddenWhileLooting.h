#pragma once
// Scene art of the choice room: once a box is chosen, its items are listed by the looting panel,
// and the choice window and its dimming are hidden under it meanwhile rather than framing it.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace game {

class HiddenWhileLooting : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> parts;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply();
};

}  // namespace game
