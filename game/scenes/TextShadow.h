#pragma once
// The drop shadow of a label: a second label drawn just before it, a few units lower, that follows
// the label's text, size, style and visibility. Scene art only; the panels never see it.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace game::ui {

class TextShadow : public engine::Component {
public:
    engine::Ref<engine::Text> source;
    engine::Ref<engine::Text> shadow;

    void LateUpdate() override;
};

}  // namespace game::ui
