#pragma once
// Keeps its rect at `aspectRatio` (width / height): one side follows the other, or the rect fits
// inside (or envelops) its parent.
#include "engine/runtime/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class AspectRatioFitter : public Component, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool ConsumeLayoutChange() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the ratio now.
    void UpdateRect();

private:
    int lastMode_ = -1;
    float lastRatio_ = -1;
};

}  // namespace engine
