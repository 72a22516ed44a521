#pragma once
// Position, rotation and scale of a scene object, and its place among its siblings. The order of
// children is the display order of layouts and the draw order of UI.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"

namespace engine {

// The axes a rotation or a move is measured in: the world's, or the object's own.
enum class Space { World, Self };

class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world placement by default, as re-parenting in the editor does.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names "Panel/Button".
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;  // true for itself too

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vector3 p);
    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::Euler(e)); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s);
    Vector3 lossyScale() const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    void Translate(Vector3 delta) { setLocalPosition(localPosition() + delta); }
    // Moves along the world's axes or along the object's own (rotated, not scaled).
    void Translate(Vector3 delta, Space relativeTo);
    // Turns by `angle` degrees about `axis`, an axis of the object's own or of the world.
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    // Turns by Euler angles (z, then x, then y), in the object's own axes or the world's.
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    // Turns the object so its z axis points at `worldPosition` and its y axis toward `worldUp`.
    // A target at the object's own position leaves the rotation as it is.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

protected:
    // The placement relative to the parent; a rect transform adds its anchoring.
    virtual Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(localPosition_, localRotation_, localScale_); }
    // Invalidates the cached world placement of this transform and everything below it.
    void MarkDirty();
    virtual void OnHierarchyChanged() {}

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};

private:
    friend class GameObject;
    friend class Runtime;
    friend struct RuntimeInternals;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_;
    mutable bool worldDirty_ = true;
};

}  // namespace engine
