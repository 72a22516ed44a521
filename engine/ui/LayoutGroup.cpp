/*
 * Shared machinery for layout groups: it gathers the children to arrange, stores the totals that
 * subclasses compute, and converts positions measured from the top-left into anchored positions.
 * The child list is rebuilt only in the horizontal input step, so the later steps of a pass rely
 * on that having run. Changes are found by hashing the settings or through the dirty flag.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstring>

#include "engine/runtime/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        // Children that are inactive or already due for destruction take no space.
        if (!rt || !rt->gameObject()->activeInHierarchy() || rt->gameObject()->IsDestroyRequested()) continue;
        if (LayoutUtility::IgnoresLayout(rt)) continue;
        rectChildren_.push_back(rt);
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// With a width of 300, padding of 10 on each side and content of 180, the surplus is 100; an
// alignment fraction of 0.5 starts the content at 10 + 50 = 60. Content that is too long makes the
// surplus negative, so it overflows by the same fraction.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const Rect r = rectTransform()->rect();
    const float available = axis == 0 ? r.width : r.height;
    const float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) { SetChildAlongAxisWithScale(rect, axis, pos, 1.0f); }

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    // Both anchors go to the parent's top-left corner, which makes the anchored position an offset
    // from there.
    rect->SetAnchors({0, 1}, {0, 1});
    Vector2 ap = rect->anchoredPosition();
    const Vector2 sd = rect->sizeDelta();
    const Vector2 pv = rect->pivot();
    if (axis == 0) ap.x = pos + sd.x * pv.x * scaleFactor;
    else ap.y = -pos - sd.y * (1 - pv.y) * scaleFactor;
    rect->setAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    rect->SetAnchors({0, 1}, {0, 1});
    Vector2 sd = rect->sizeDelta();
    (axis == 0 ? sd.x : sd.y) = size;
    rect->setSizeDelta(sd);
    Vector2 ap = rect->anchoredPosition();
    const Vector2 pv = rect->pivot();
    // The anchored position locates the pivot, not the edge, and y points up. On axis 1, pos 20
    // and size 40 with a centred pivot give -20 - 20 = -40.
    if (axis == 0) ap.x = pos + size * pv.x * scaleFactor;
    else ap.y = -pos - size * (1 - pv.y) * scaleFactor;
    rect->setAnchoredPosition(ap);
}

uint64_t LayoutGroup::Mix(uint64_t h, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // The shifts of the running hash make order count, so swapping left and right padding alters
    // the result.
    h ^= bits + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

uint64_t LayoutGroup::SettingsHash() const {
    uint64_t h = 1469598103934665603ull;
    h = Mix(h, padding.left);
    h = Mix(h, padding.right);
    h = Mix(h, padding.top);
    h = Mix(h, padding.bottom);
    h = Mix(h, static_cast<int>(childAlignment));
    return h;
}

void LayoutGroup::SetDirty() {
    dirty_ = true;
    UiSystem::MarkLayoutDirty();
}

bool LayoutGroup::ConsumeLayoutChange() {
    const uint64_t h = SettingsHash();
    // The hash catches direct writes to public fields such as padding, which have no setter to
    // raise the flag.
    const bool changed = dirty_ || h != lastHash_;
    lastHash_ = h;
    dirty_ = false;
    return changed;
}

void LayoutGroup::OnEnable() {
    UiSystem::EnsureInstalled();
    UiSystem::MarkListDirty();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    UiSystem::MarkListDirty();
    UiSystem::MarkLayoutDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

}  // namespace engine
