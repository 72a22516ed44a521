#pragma once
// One of the buff panel's three buttons: its quality-coloured background, the kind's icon, the
// reward text and the description, and the (kind, buff) pair it offers.
#include <utility>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/data/BuffSettings.h"

class BuffButtonController : public engine::Component {
public:
    engine::Ref<engine::Image> BackgroundBaffImage;
    engine::Ref<engine::Image> BuffImage;
    engine::Ref<engine::Text> BuffText;
    engine::Ref<engine::Text> DescriptionBuffText;
    engine::Ref<engine::Button> button;
    std::pair<Enums::BuffType, BuffSettings::BuffModel> BuffTypeModel{Enums::BuffType::None, {}};
};
