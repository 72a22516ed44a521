#pragma once
// A text that rises and fades out (what a radio-station trade paid or received).
#include <string>

#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"
#include "game/frame/RisingFadeAnim.h"

class DisappearingTextTypeAnim : public RisingFadeAnim {
public:
    engine::Ref<engine::Text> myText;

    // `model` gives the font and size (one and a half times it).
    void Init(const std::string& textValue, engine::Color color, const engine::Text& model, engine::Transform* parent,
              float moveDistance);
    bool Step() { return StepGraphic(myText.get()); }
};
