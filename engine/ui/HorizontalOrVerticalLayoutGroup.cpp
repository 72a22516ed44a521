/*
 * Lines children up in a row or a column, with one pair of routines serving both directions.
 * CalcAlongAxis adds up the children's minimum, preferred and flexible sizes and stores the totals
 * for an axis; SetChildrenAlongAxis reads those totals back to share out the real size, so it must
 * run after the calculation for the same axis. Along the group's own direction sizes add up and
 * positions advance; across it each child is sized and aligned by itself. The horizontal and
 * vertical classes at the end only choose the direction.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// A child whose size is not controlled counts with its current sizeDelta as both minimum and
// preferred. Force expand still raises its flexible share to at least 1, so it can be given a cell
// larger than itself and is then aligned inside it.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                     bool childForceExpand, float* min, float* preferred,
                                                     float* flexible) const {
    if (!controlSize) {
        *min = Axis(child->sizeDelta(), axis);
        *preferred = *min;
        *flexible = 0;
    } else {
        *min = LayoutUtility::GetMinSize(child, axis);
        *preferred = LayoutUtility::GetPreferredSize(child, axis);
        *flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (childForceExpand) *flexible = std::max(*flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the group: a vertical group gives true for axis 0 and false
    // for axis 1, a horizontal group the reverse.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, &min, &preferred, &flexible);
        if (useScale) {
            const float s = Axis(child->localScale(), axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Across the group the largest child decides, so the padding goes into each comparison
            // rather than into a sum.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, including the last. Children of 50 and 70 with
    // spacing 10 and padding 20 give 20 + 60 + 80 - 10 = 150. An empty group has no spacing to
    // take back.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A child may prefer less than its minimum; raising the total keeps the range between minimum
    // and preferred from turning negative when the sizes are shared out.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Rect r = rectTransform()->rect();
    const float size = axis == 0 ? r.width : r.height;
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // Reversing changes only the order in which children are visited; positions still run from the
    // left or top.
    auto childAt = [&](int i) { return children[static_cast<size_t>(reverseArrangement ? count - 1 - i : i)]; };

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, &min, &preferred, &flexible);
            const float scale = useScale ? Axis(child->localScale(), axis) : 1.0f;
            // With 200 inside, minimum 50 and preferred 120, a child gets 120, or the full 200 if
            // it is flexible. With only 30 inside it keeps its 50 and sticks out. The inner max
            // keeps the upper bound from falling below the lower one, which std::clamp does not
            // allow.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // The child keeps its own size and is shifted within its cell: a child of 100 in a
                // cell of 200 at alignment 0.5 moves by 50.
                const float offsetInCell = (required - Axis(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // If no child is flexible, the surplus stays empty and the block is aligned as a whole.
        // Otherwise it is split by weight: 60 spare over a total of 3 gives 20 per unit, so a
        // child with flexible 2 grows by 40.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Says how far between minimum and preferred the group can go: totals of 100 and 200 in a size
    // of 150 give 0.5, so a child ranging from 20 to 60 gets 40. Equal totals are skipped to avoid
    // dividing by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, &min, &preferred, &flexible);
        const float scale = useScale ? Axis(child->localScale(), axis) : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - Axis(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Moves on by the scaled size, since that is the room the child takes up; the sizes passed
        // to the child itself stay unscaled.
        pos += childSize * scale + spacing;
    }
}

uint64_t HorizontalOrVerticalLayoutGroup::SettingsHash() const {
    uint64_t h = LayoutGroup::SettingsHash();
    h = Mix(h, spacing);
    const bool flags[] = {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                          childScaleWidth, childScaleHeight, reverseArrangement};
    // Packs the flags as binary digits, the first one highest: childForceExpandWidth alone gives
    // 64, reverseArrangement alone gives 1. Distinct combinations therefore give distinct numbers.
    int bits = 0;
    for (bool f : flags) bits = bits * 2 + (f ? 1 : 0);
    return Mix(h, bits);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step comes before CalcAlongAxis reads rectChildren(); the vertical calculation has
    // no such call, so the horizontal one should run first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

// Same order as in the horizontal group, but here axis 0 runs across the children, so the widest
// child sets the width.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine
