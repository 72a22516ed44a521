#pragma once
// The dimmed background behind a panel, with its two fades. The caller drives the timer from 0 to 1
// over its own animation.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

class UI_background : public engine::Component {
public:
    engine::Color initColor;       // the image's colour when created
    engine::Color invisibleColor;  // the same with alpha 0
    engine::Ref<engine::Image> image;

    void Awake() override;
    void FadeInVisibleAnim(float timer);
    void FadeInUnvisibleAnim(float timer);
};
