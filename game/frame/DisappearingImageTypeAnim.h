#pragma once
// A copy of an image that rises and fades out (what a radio-station trade paid or received).
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/RisingFadeAnim.h"

class DisappearingImageTypeAnim : public RisingFadeAnim {
public:
    engine::Ref<engine::Image> myImage;

    void Init(const engine::Image& image, const engine::RectTransform* copyRectTransform, engine::Transform* parent,
              float moveDistance);
    // One frame's step: false once it has faded out (and is hidden).
    bool Step() { return StepGraphic(myImage.get()); }
};
