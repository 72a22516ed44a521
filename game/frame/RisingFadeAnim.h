#pragma once
// What the rising and fading copies of an image or a text share: the path up, the fade out, and
// the step that moves one frame along them.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class RisingFadeAnim : public engine::Component {
public:
    engine::Ref<engine::RectTransform> myRectTransform;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float movePercent = 0;
    float moveSpeed = 1.5f;
    engine::Color startColor;
    engine::Color targetColor;

protected:
    // Starts from here, `moveDistance` below the end, fading from `color` to its transparent self.
    void Begin(engine::Color color, float moveDistance);
    // One frame's step for `graphic`: false once it has faded out (and is hidden).
    bool StepGraphic(engine::Graphic* graphic);
};
