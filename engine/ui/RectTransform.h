#pragma once
// The placement of a UI object inside its parent's rectangle: anchors (fractions of the parent's
// rect), a pivot (fraction of its own rect), an anchored position (from the anchor reference
// point to the pivot) and a size delta (the size beyond what the anchors span).
//
// It is a Transform: localPosition() is the pivot's position in the parent's local space, so
// setPosition / setLocalPosition (and the tweens that use them) move a UI object as they move any
// other object, by adjusting the anchored position. Create UI objects with
// GameObject::CreateWith<RectTransform>(name, parent).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Transform.h"

namespace engine {

class Camera;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v);
    // Both anchors at once (a point when min == max).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
    void setAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Corners bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to one parent edge and places the rect `inset` from it, `size` long (what
    // layout groups do to their children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();

    // Bumped by every change of any rect's size or anchoring, so cached rects know when to
    // look again.
    static uint64_t RectEpoch();

    // The layout elements on this object and whether one of them takes it out of layout;
    // kept until the UI's structure changes (layout asks these many times a pass).
    struct LayoutElementEntry {
        const class ILayoutElement* element;
        const Component* component;
    };
    const std::vector<LayoutElementEntry>& LayoutElements() const;
    bool IgnoresLayout() const;

    Vector3 localPosition() const override;
    void setLocalPosition(Vector3 p) override;

    void Awake() override;

protected:
    Matrix4x4 LocalMatrix() const override;
    void OnHierarchyChanged() override;

private:
    // The parent's rect in its local space (zero for a parent that is not a rect transform).
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void Changed(bool sizeChanged);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector3 synced_;  // the last value this class wrote into localPosition_
    // The parent as a rect transform (or nullptr), found again when the parent changes.
    mutable const Transform* parentSeen_ = nullptr;
    mutable const RectTransform* parentRect_ = nullptr;
    void CacheLayoutElements() const;
    mutable Rect rectCache_;
    mutable uint64_t rectEpoch_ = 0;
    mutable std::vector<LayoutElementEntry> layoutElements_;
    mutable std::vector<std::pair<const class ILayoutIgnorer*, const Component*>> layoutIgnorers_;
    mutable uint64_t layoutKey_[3] = {0, ~0ull, 0};
};

// Helpers between screen points and rect transforms. `camera` is the canvas's camera for
// world-space canvases and nullptr for screen-space ones.
namespace RectTransformUtility {
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2* localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3* worldPoint);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
// The screen rectangle a rect transform covers (the bounds of its corners).
Rect ScreenRect(const RectTransform* rect, const Camera* camera = nullptr);
}  // namespace RectTransformUtility

}  // namespace engine
