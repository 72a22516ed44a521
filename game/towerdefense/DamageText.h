#pragma once
// One damage number once it is shown: a value with a dark drop shadow that pops, rises, fades and
// removes its object.
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class DamageText : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> shadow;  // the same value, dark, drawn behind
    engine::Ref<engine::CanvasGroup> group;
    float rise = 40;         // in the canvas's units
    float lifetime = 0.9f;   // seconds until the object goes
    float fadeDelay = 0.4f;  // seconds before the fade starts

    void Show(const std::string& value, engine::Color color);
    void Start() override;
};
