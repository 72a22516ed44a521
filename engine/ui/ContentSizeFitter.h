#pragma once
// Sizes its own rect to its content's minimum or preferred size (a text's, or a layout group's
// on the same object), per axis.
#include "engine/runtime/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool ConsumeLayoutChange() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitAlongAxis(int axis);
    int last_ = -1;
};

}  // namespace engine
