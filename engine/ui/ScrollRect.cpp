/*
 * Scrolls by changing the content's anchored position, with the limits worked out from two boxes
 * in the view's local space that UpdateBounds refreshes. Drag and wheel handlers set the position
 * directly; LateUpdate then springs, coasts or clamps it, derives the velocity from a running drag
 * and reports changes. CalculateOffset is the shared rule for how far the content is out of place,
 * and it is only as fresh as the last UpdateBounds, so the boxes must be refreshed first.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards the target, as smooth-damp camera and UI motions use.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x by a fraction that stays between 0 and 1 for x from zero up, so a long
    // frame cannot make the spring diverge.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

const Camera* ScrollRect::EventCamera() const {
    const Canvas* c = gameObject()->GetComponentInParent<Canvas>(true);
    return c ? c->EventCamera() : nullptr;
}

// Damps an overstretch so that the result keeps its sign but stays below the view size. In a view
// of 100, a stretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and a stretch of 200 gives only
// about 52.4.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

// Moves the content's four world corners into view space and takes their extremes, so rotated or
// scaled content still gives an axis-aligned box. Without a view or content the box is empty at
// the origin.
ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Matrix4x4 toView = view->worldToLocalMatrix();
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {mn, mx};
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    const Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    Bounds b = ContentBoundsInView();
    // Content smaller than the view counts as the view's size, grown around the content's pivot.
    Vector2 size = b.size();
    Vector2 centre = (b.min + b.max) * 0.5f;
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewBounds_.size(), axis) - At(size, axis);
        if (excess > 0) {
            // Shifts the centre so that the padding falls on the side away from the pivot. Content
            // from -30 to 30 in a view 100 wide has an excess of 40: with pivot 0 the centre moves
            // to 20 and the box becomes -30 to 70, leaving the left edge in place.
            At(centre, axis) -= excess * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(viewBounds_.size(), axis);
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction to add after a proposed move by delta, or zero on an axis that is
// disabled or in place. With the view at 0 to 100 and content at 0 to 300, a delta of 20 opens a
// gap on the left and returns -20. The padding in UpdateBounds makes the content at least as large
// as the view, so apart from rounding only one end of an axis can show a gap. The 0.001 margin
// ignores float noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = viewBounds_.max.x - mx.x;
        const float minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = viewBounds_.max.y - mx.y;
        const float minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Disabled axes keep their present coordinate whatever the caller asks for. The boxes are
// refreshed after a move so that later calculations in the same frame see the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->setAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // Holds content that is still coasting before the drag itself begins.
    velocity_ = {};
}

// Records where the pointer and the content were at the start. OnDrag works from these two points
// instead of adding up small steps, so clamping or damping in one event does not build up as drift
// in the next.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, EventCamera(), &pointerStartLocal_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, EventCamera(), &local)) return;
    UpdateBounds();
    const Vector2 pointerDelta = local - pointerStartLocal_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // The proposed position is measured from the drag's start, but the boxes describe the content
    // where it is now, so the delta must be taken from the current position.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The offset has already put the content back at the edge; Elastic now gives back a damped
    // part of the stretch. Pulled 100 past the left edge of a view 100 wide, the offset is -100,
    // and subtracting about -35.5 leaves the content 35.5 past the edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // The velocity is kept, so LateUpdate can let the content coast on from here.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // The wheel counts up as positive; the content moves the other way to show what is above.
    delta.y *= -1;
    // With a single axis enabled, the stronger wheel direction drives it, so a vertical wheel can
    // also scroll a horizontal list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (e.IsScrolling()) scrolling_ = true;
    // The wheel counts notches; a notch scrolls a line, as desktop toolkits do.
    Vector2 position = content->anchoredPosition() + delta * (scrollSensitivity * WheelLine);
    // Elastic content may pass the edge here and is pulled back in LateUpdate; Clamped content has
    // to be corrected at once.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable() { UiSystem::EnsureInstalled(); }

// With the drag flag cleared, OnDrag ignores further events until a new drag begins, and no old
// speed resumes on enabling.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UiSystem::UpdateCanvases();
    UpdateBounds();
    // Unscaled time keeps the content moving while game time is slowed or stopped.
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{}) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                float smoothTime = elasticity;
                if (scrolling_) smoothTime *= 3.0f;
                // The spring's target is the current position plus the correction, which is the
                // resting place at the edge. It starts from the present velocity, so coasting runs
                // into the spring without a jump. A wheel movement since the last pass makes it
                // three times slower, 0.3 instead of 0.1 by default.
                At(position, axis) = SmoothDamp(At(c->anchoredPosition(), axis), At(c->anchoredPosition(), axis) + At(offset, axis),
                                                speed, smoothTime, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at 0.135 a speed of
                // 1000 falls to 135 after one second, however many frames that takes. Speeds below
                // 1 are then cut to zero, as the decay alone would only creep towards it.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        // Checked after both axes have moved, so the part of the step that passes an edge is taken
        // back before it is applied.
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Compares with the position stored by an earlier pass, so this must run before
        // prevPosition_ is overwritten below. The blend evens out jerky frames: at 0.02 seconds
        // the velocity moves a fifth of the way to the new reading.
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        // The first pass only records the state and raises no event. The stored values are updated
        // before the callback, so a move made by a listener is noticed in the next pass.
        const bool report = hasPrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
        if (report) onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float contentSize = At(contentBounds_.size(), axis);
    const float viewSize = At(viewBounds_.size(), axis);
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return At(viewBounds_.min, axis) > At(contentBounds_.min, axis) ? 1.0f : 0.0f;
    // With the view at -50 to 50 and content at -150 to 150, this is 100 / 200, or 0.5.
    return (At(viewBounds_.min, axis) - At(contentBounds_.min, axis)) / (contentSize - viewSize);
}

// The inverse of NormalizedPosition: with 200 units hidden, a value of 0.25 puts the content's low
// edge 50 below the view's. It writes the position directly, so it also works on an axis closed to
// dragging. Moves of 0.01 or less are skipped and leave the velocity alone. The change event comes
// from the next LateUpdate.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UiSystem::UpdateCanvases();
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    const float contentMin = At(viewBounds_.min, axis) - value * hidden;
    Vector2 ap = c->anchoredPosition();
    const float next = At(ap, axis) + contentMin - At(contentBounds_.min, axis);
    if (std::fabs(At(ap, axis) - next) > 0.01f) {
        At(ap, axis) = next;
        c->setAnchoredPosition(ap);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedPosition(0), NormalizedPosition(1)}; }
void ScrollRect::setNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() { return NormalizedPosition(0); }
void ScrollRect::setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedPosition(1); }
void ScrollRect::setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

}  // namespace engine
