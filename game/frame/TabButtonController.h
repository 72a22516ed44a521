#pragma once
// The look of one tab: the active picture, or the inactive picture of its side of the active tab.
#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

enum class ButtonState : int32_t {
    Active = 0,
    LeftInactive = 1,
    RightInactive = 2,
};

class TabButtonController : public engine::Component {
public:
    engine::SpritePtr _inactiveLeftSprite;
    engine::SpritePtr _inactiveRightSprite;
    engine::SpritePtr _activeSprite;
    engine::Ref<engine::Image> _buttonImage;

    // Shows the state's picture as an override of the image's own; any other value changes nothing.
    void SetButtonState(ButtonState state);
};
