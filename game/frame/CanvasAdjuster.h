#pragma once
// Fits a canvas to tall phone screens: above a height-to-width ratio of 1.78 its scaler's reference
// height grows with the screen, so the layout keeps its width and gains room at the top and bottom.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/CanvasScaler.h"

class CanvasAdjuster : public engine::Component {
public:
    static constexpr float adjustThreshold = 1.78f;
    engine::Ref<engine::CanvasScaler> canvasScaler;  // found at creation

    void Awake() override;
};
