/*
 * Holds a value within a range and shows it through the anchors of the fill and handle. The public
 * setters all go through Set, which clamps, updates the visuals and then notifies; presses and
 * drags turn a screen point into a fraction and take the same path. Reading clamps again, so a
 * changed range counts at once for value(), while the visuals follow at the next Set or enable.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
int AxisOf(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1; }
}  // namespace

float Slider::ClampValue(float v) const {
    // The ends may be given in either order; a clamp needs them sorted.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::nearbyint(v);  // halves to even, as the engine rounds everywhere
    return v;
}

float Slider::value() const { return ClampValue(value_); }
void Slider::setValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    // Equal ends leave no range to measure against, so the fraction is zero.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::setNormalizedValue(float v) { setValue(Mathf::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
    const float next = ClampValue(v);
    // Compares clamped values: if 8 is stored and the maximum drops to 5, setting 7 goes from 5 to
    // 5 and raises no event.
    const float before = value();
    value_ = next;
    UpdateVisuals();
    if (notify && next != before) onValueChanged.Invoke(next);
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const bool reverse = Reversed(direction);
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        Image* fillImage = fill->gameObject()->GetComponent<Image>();
        // A filled image keeps the full rect and shows the fraction itself. Otherwise the rect is
        // cut: at 0.3 it spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (fillImage && fillImage->type == Image::Type::Filled) {
            fillImage->fillAmount = n;
        } else if (reverse) {
            (axis == 0 ? aMin.x : aMin.y) = 1 - n;
        } else {
            (axis == 0 ? aMax.x : aMax.y) = n;
        }
        fill->SetAnchors(aMin, aMax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        // Both anchors meet at one point along the axis, so the handle moves without being
        // stretched.
        const float at = reverse ? 1 - n : n;
        (axis == 0 ? aMin.x : aMin.y) = at;
        (axis == 0 ? aMax.x : aMax.y) = at;
        handle->SetAnchors(aMin, aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The handle's parent is the track to measure in; the fill's parent serves when there is no
    // handle.
    if (RectTransform* h = handleRect.get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fillRect.get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) return;
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>(true);
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, canvas ? canvas->EventCamera() : nullptr, &local))
        return;
    const Rect r = area->rect();
    const int axis = AxisOf(direction);
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Measured from the area's low edge: with x at -100 and a width of 200, a local 50 gives 150 /
    // 200, or 0.75, and 0.25 when reversed. Points beyond the ends count as the ends.
    float n = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (Reversed(direction)) n = 1 - n;
    setNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

// Without the threshold the handle follows from the first small movement.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without raising an event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

}  // namespace engine
