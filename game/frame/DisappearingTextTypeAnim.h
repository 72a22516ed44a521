#pragma once
// A text that rises and fades out (what a radio-station trade paid or received).
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class DisappearingTextTypeAnim : public engine::Component {
public:
    engine::Ref<engine::Text> myText;
    engine::Ref<engine::RectTransform> myRectTransform;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float movePercent = 0;
    float moveSpeed = 1.5f;
    engine::Color startColor;
    engine::Color targetColor;

    // `model` gives the font and size (one and a half times it).
    void Init(const std::string& textValue, engine::Color color, const engine::Text& model, engine::Transform* parent,
              float moveDistance);
    bool Step();
};
