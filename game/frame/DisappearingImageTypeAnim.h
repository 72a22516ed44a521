#pragma once
// A copy of an image that rises and fades out (what a radio-station trade paid or received).
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class DisappearingImageTypeAnim : public engine::Component {
public:
    engine::Ref<engine::Image> myImage;
    engine::Ref<engine::RectTransform> myRectTransform;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float movePercent = 0;
    float moveSpeed = 1.5f;
    engine::Color startColor;
    engine::Color targetColor;

    void Init(const engine::Image& image, const engine::RectTransform* copyRectTransform, engine::Transform* parent,
              float moveDistance);
    // One frame's step: false once it has faded out (and is hidden).
    bool Step();
};
