/*
 * Resizes the component's own rect, per axis, to the size LayoutUtility reports. The two layout
 * passes share FitAlongAxis, with 0 for horizontal and 1 for vertical, and ConsumeLayoutChange
 * detects edits to the public fit modes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::FitAlongAxis(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { FitAlongAxis(0); }
void ContentSizeFitter::SetLayoutVertical() { FitAlongAxis(1); }

bool ContentSizeFitter::ConsumeLayoutChange() {
    // Packs both modes into one number. Modes run from 0 to 2, so pairs cannot collide:
    // PreferredSize with MinSize gives 2 * 4 + 1 = 9. The initial -1 matches no pair, so the first
    // call reports a change.
    const int now = static_cast<int>(horizontalFit) * 4 + static_cast<int>(verticalFit);
    const bool changed = now != last_;
    last_ = now;
    return changed;
}

void ContentSizeFitter::OnEnable() {
    UiSystem::EnsureInstalled();
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

void ContentSizeFitter::OnDisable() {
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

}  // namespace engine
