#pragma once
// How a root screen-space canvas maps its units to screen pixels.
#include "engine/core/Math.h"
#include "engine/runtime/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;                    // ConstantPixelSize
    Vector2 referenceResolution{800, 600};    // ScaleWithScreenSize
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between them a logarithmic blend.
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
