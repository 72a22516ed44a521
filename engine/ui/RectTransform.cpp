/*
 * Computes where a UI rect lies from its parent's rect, its anchors, pivot, anchored position and
 * size delta, and converts between screen points and such rects. The setters store their values
 * and go through Changed, which mirrors the placement into the base Transform and invalidates what
 * depends on it. Rects are computed on demand, walking up through the parents, and kept until a
 * global epoch moves. The screen helpers intersect a ray with the rect's plane and then work in
 * its local space, so rotated rects are handled too.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr int kUiLayer = 5;
// Starts at 1 so that a fresh rect transform (epoch 0) always computes its rect.
uint64_t g_rectEpoch = 1;
}  // namespace

uint64_t RectTransform::RectEpoch() { return g_rectEpoch; }

void RectTransform::Awake() {
    // UI objects live on the UI layer unless their builder chose another.
    if (gameObject()->layer() == 0) gameObject()->setLayer(kUiLayer);
}

Rect RectTransform::ParentRect() const {
    const Transform* p = parent();
    // The cast is repeated only when the parent pointer differs from the last one seen.
    // OnHierarchyChanged clears both fields, so a re-parent always looks again.
    if (p != parentSeen_) {
        parentSeen_ = p;
        parentRect_ = dynamic_cast<const RectTransform*>(p);
    }
    return parentRect_ ? parentRect_->rect() : Rect{};
}

void RectTransform::CacheLayoutElements() const {
    const UiSystem::StructureKey key = UiSystem::CurrentStructure();
    // The cached entries are raw component pointers, so all three parts of the structure key must
    // match before they are reused. Enabled and destroy-requested states are not cached; whoever
    // walks the lists checks them.
    if (layoutKey_[0] == key.generation && layoutKey_[1] == key.hierarchy && layoutKey_[2] == key.counter) return;
    layoutKey_[0] = key.generation;
    layoutKey_[1] = key.hierarchy;
    layoutKey_[2] = key.counter;
    layoutElements_.clear();
    layoutIgnorers_.clear();
    for (const auto& c : gameObject()->components()) {
        if (auto* e = dynamic_cast<const ILayoutElement*>(c.get())) layoutElements_.push_back({e, c.get()});
        if (auto* i = dynamic_cast<const ILayoutIgnorer*>(c.get())) layoutIgnorers_.push_back({i, c.get()});
    }
}

const std::vector<RectTransform::LayoutElementEntry>& RectTransform::LayoutElements() const {
    CacheLayoutElements();
    return layoutElements_;
}

bool RectTransform::IgnoresLayout() const {
    CacheLayoutElements();
    for (const auto& [i, c] : layoutIgnorers_)
        if (c->enabled() && !c->IsDestroyRequested() && i->ignoreLayout()) return true;
    return false;
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    const Vector2 aMin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
    const Vector2 aMax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
    return {aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
}

Rect RectTransform::rect() const {
    // The epoch is shared by all rect transforms, so resizing one makes every cached rect
    // recompute at its next use. ParentRect refreshes the ancestors first through the same check.
    if (rectEpoch_ == g_rectEpoch) return rectCache_;
    const Rect pr = ParentRect();
    // The anchors' span plus sizeDelta: in a parent 200 wide, anchors 0 to 1 with sizeDelta -20
    // give a width of 180, and pivot 0.5 then puts the left edge at -90.
    const Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    rectCache_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectEpoch_ = g_rectEpoch;
    return rectCache_;
}

Vector3 RectTransform::localPosition() const {
    // Worked out from the current parent rect rather than read from the base field, so it follows
    // a parent that was resized since the last write. Only z is stored directly.
    const Vector2 ref = AnchorReference(ParentRect());
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::setLocalPosition(Vector3 p) {
    // The inverse of localPosition(): subtracting the anchor reference leaves the anchored offset.
    const Vector2 ref = AnchorReference(ParentRect());
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    localPosition_.z = p.z;
    Changed(false);
}

Matrix4x4 RectTransform::LocalMatrix() const { return Matrix4x4::TRS(localPosition(), localRotation_, localScale_); }

void RectTransform::OnHierarchyChanged() {
    // Must come before ParentRect is used below, so that the reference point is taken from the new
    // parent.
    parentSeen_ = nullptr;
    parentRect_ = nullptr;
    // A re-parent that keeps the world placement writes the new local position into the base
    // field; turn it into an anchored position under the new parent. Otherwise the anchored
    // values stay as they were, as a rect transform keeps them.
    if (!(localPosition_ == synced_)) {
        const Vector2 ref = AnchorReference(ParentRect());
        anchoredPosition_ = {localPosition_.x - ref.x, localPosition_.y - ref.y};
    }
    Changed(true);
}

// Pass true when anchors, pivot, size or parent changed. A pure move passes false: rects are
// relative to the pivot, so cached ones stay valid and no layout pass is needed.
void RectTransform::Changed(bool sizeChanged) {
    if (sizeChanged) ++g_rectEpoch;
    // The base field mirrors the anchored placement, so code reading it directly stays right.
    localPosition_ = localPosition();
    // Remembers the mirrored value, so that OnHierarchyChanged can recognise a position written
    // into the base field by other code.
    synced_ = localPosition_;
    MarkDirty();
    if (sizeChanged) UiSystem::MarkLayoutDirty();
}

void RectTransform::setAnchorMin(Vector2 v) {
    // Writing an equal value stops here; otherwise it would invalidate every cached rect and
    // request layout for nothing.
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    Changed(true);
}

void RectTransform::setAnchorMax(Vector2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    Changed(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}

void RectTransform::setPivot(Vector2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    Changed(true);
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    Changed(false);
}

void RectTransform::setAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = {v.x, v.y};
    localPosition_.z = v.z;
    Changed(false);
}

void RectTransform::setSizeDelta(Vector2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Changed(true);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::setOffsetMin(Vector2 v) {
    // Moves the lower-left corner while the upper-right one stays. With size delta 100, pivot 0.5
    // and position 0, offsetMin is -50; setting it to -30 gives size delta 80 and position 10, and
    // offsetMax is still 50.
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Changed(true);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::setOffsetMax(Vector2 v) {
    // The mirror case: the size grows by the offset and the position shifts by the pivot's share,
    // which keeps offsetMin in place.
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Changed(true);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4& m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = ParentRect();
    const float parentSize = i == 0 ? pr.width : pr.height;
    // The part of the size the anchors already supply. Asking for 150 in a parent 200 wide with
    // anchors 0 to 1 stores a sizeDelta of -50, so the width will still follow later changes of
    // the parent.
    const float span = parentSize * (i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y);
    Vector2 sd = sizeDelta_;
    (i == 0 ? sd.x : sd.y) = size - span;
    setSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin_, aMax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
    if (horizontal) {
        aMin.x = aMax.x = anchor;
        sd.x = size;
        // The position is that of the pivot, measured from the chosen edge. For the right edge
        // with inset 10, size 40 and pivot 0.5 it is -30, so the rect covers -50 to -10 from that
        // edge.
        ap.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        aMin.y = aMax.y = anchor;
        sd.y = size;
        ap.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    // Telling moves from resizes lets a child be placed again at the same size without a new
    // layout request, and an identical placement does nothing at all.
    const bool sizeChanged = !(aMin == anchorMin_ && aMax == anchorMax_ && sd == sizeDelta_);
    if (!sizeChanged && ap == anchoredPosition_) return;
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    sizeDelta_ = sd;
    anchoredPosition_ = ap;
    Changed(sizeChanged);
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    Changed(true);
}

namespace RectTransformUtility {

namespace {

// A camera passed in wins. Without one, the camera comes from the nearest canvas found on the
// object or its parents, and null then means world units are taken as pixels.
const Camera* CameraFor(const RectTransform* rect, const Camera* camera) {
    if (camera || !rect) return camera;
    const Canvas* c = rect->gameObject()->GetComponentInParent<Canvas>(true);
    return c ? c->EventCamera() : nullptr;
}

// The screen point as a ray into the world: straight into the screen for screen-space canvases
// (whose world units are pixels), through the camera otherwise.
Ray ScreenRay(Vector2 screenPoint, const Camera* camera) {
    if (camera) return camera->ScreenPointToRay(screenPoint);
    return {{screenPoint.x, screenPoint.y, -100000.0f}, {0, 0, 1}};
}

}  // namespace

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3* worldPoint) {
    if (!rect) return false;
    camera = CameraFor(rect, camera);
    const Ray ray = ScreenRay(screenPoint, camera);
    const Vector3 normal = rect->rotation() * Vector3::back();
    const float denom = Vector3::Dot(normal, ray.direction);
    // The rect is seen edge-on, so the ray has no single meeting point with its plane and the
    // division below would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    const float t = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
    if (worldPoint) *worldPoint = ray.GetPoint(t);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2* localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, &world)) return false;
    if (localPoint) *localPoint = rect->InverseTransformPoint(world);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, &local)) return false;
    const Rect r = rect->rect();
    // Inclusive on all edges: a point on the border of a rect counts as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

Rect ScreenRect(const RectTransform* rect, const Camera* camera) {
    if (!rect) return {};
    // Resolved here because WorldToScreenPoint does no canvas lookup and treats a null camera as
    // screen space.
    camera = CameraFor(rect, camera);
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Inverted limits let the first corner replace all four. For a rotated rect the result is the
    // upright box around it, larger than the rect itself.
    float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f;
    for (const Vector3& c : corners) {
        const Vector2 s = WorldToScreenPoint(camera, c);
        xmin = std::min(xmin, s.x);
        ymin = std::min(ymin, s.y);
        xmax = std::max(xmax, s.x);
        ymax = std::max(ymax, s.y);
    }
    return Rect::MinMax(xmin, ymin, xmax, ymax);
}

}  // namespace RectTransformUtility

}  // namespace engine
