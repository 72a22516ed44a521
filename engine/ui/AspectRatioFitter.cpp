/*
 * Resizes the component's own RectTransform to the requested ratio, deriving one side from the
 * other or both from the parent's rect. Both layout passes run the same UpdateRect, so a size that
 * changed between them is picked up by the second. ConsumeLayoutChange compares the public fields
 * with the values it saw last, so direct edits to them are noticed without setters.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void AspectRatioFitter::UpdateRect() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // A zero or negative ratio leaves the rect alone, which also keeps the divisions below
    // defined.
    if (!rt || aspectRatio <= 0) return;
    switch (aspectMode) {
    case AspectMode::None:
        return;
    case AspectMode::HeightControlsWidth:
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * aspectRatio);
        return;
    case AspectMode::WidthControlsHeight:
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        const auto* parent = dynamic_cast<const RectTransform*>(rt->parent());
        const Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
        Vector2 sizeDelta{0, 0};
        // Fit: the side that would overflow is shortened; envelope: the other side is lengthened.
        const bool parentWider = parentSize.y * aspectRatio < parentSize.x;
        // For a 200x100 parent and ratio 1, parentWider is true: fitting sets sizeDelta.x to 100 -
        // 200 = -100, a 100x100 rect; enveloping sets sizeDelta.y to 200 - 100 = 100, a 200x200
        // rect.
        if (parentWider ^ (aspectMode == AspectMode::FitInParent)) sizeDelta.y = parentSize.x / aspectRatio - parentSize.y;
        else sizeDelta.x = parentSize.y * aspectRatio - parentSize.x;
        // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
        // size, which is the form computed above.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->setAnchoredPosition({0, 0});
        rt->setSizeDelta(sizeDelta);
        return;
    }
    }
}

void AspectRatioFitter::SetLayoutHorizontal() { UpdateRect(); }
void AspectRatioFitter::SetLayoutVertical() { UpdateRect(); }

bool AspectRatioFitter::ConsumeLayoutChange() {
    const int mode = static_cast<int>(aspectMode);
    // lastMode_ starts at -1, which no mode has, so the first call reports a change.
    const bool changed = mode != lastMode_ || aspectRatio != lastRatio_;
    lastMode_ = mode;
    lastRatio_ = aspectRatio;
    return changed;
}

void AspectRatioFitter::OnEnable() {
    UiSystem::EnsureInstalled();
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

void AspectRatioFitter::OnDisable() {
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

}  // namespace engine
