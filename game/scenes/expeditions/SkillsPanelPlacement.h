#pragma once
// Scene art of the location panel: the skill buttons wait small in the sky under the header while
// exploring, and come down large into the ground below the fighters during a fight, where the
// thumbs are and the ground would lie empty.
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"

class Location_UI;

namespace game {

class SkillsPanelPlacement : public engine::Component {
public:
    struct Spot {
        engine::Vector2 anchor;  // of the panel's rect in the location panel
        engine::Vector2 position;
        float scale = 1;
    };
    engine::Ref<Location_UI> panel;
    engine::Ref<engine::RectTransform> skills;
    Spot exploring;
    Spot fighting;

    void LateUpdate() override;
};

}  // namespace game
