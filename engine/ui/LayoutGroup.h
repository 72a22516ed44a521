#pragma once
// Base of layout groups: places the active children of its object (those not ignoring layout) in
// sibling order. Subclasses compute sizes in CalculateLayoutInputHorizontal/Vertical (call the
// base's horizontal one first: it gathers the children) and place children in
// SetLayoutHorizontal/Vertical with SetChildAlongAxis. Custom groups derive from this.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    void SetLayoutHorizontal() override = 0;
    void SetLayoutVertical() override = 0;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // Asks for a layout pass (custom groups call it when one of their settings changes).
    void SetDirty();
    bool ConsumeLayoutChange() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;

protected:
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content `requiredSpaceWithoutPadding` long starts on the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Axis 0 from the left edge, axis 1 from the top edge.
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    static void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
    static void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor);
    // A value that changes when any setting of the group changes; subclasses mix theirs in.
    virtual uint64_t SettingsHash() const;
    static uint64_t Mix(uint64_t h, double v);

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    uint64_t lastHash_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
