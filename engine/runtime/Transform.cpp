/*
 * Maintains the parent links, sibling order and poses of the object tree. Local position, rotation
 * and scale are what is stored; world values are derived through the parents, with the world
 * matrix cached behind a dirty flag that setters push down to the descendants. Parentless objects
 * keep their order in their scene's roots_ instead of a children_ list, so hierarchy edits handle
 * both.
 */
#include "engine/runtime/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"

namespace engine {

namespace {

// A null parent means the root level, which has no components to tell. The loop rereads size() and
// holds no iterator, so a callback may add components.
void NotifyChildrenChanged(Transform* parent) {
    if (!parent) return;
    const auto& comps = parent->gameObject()->components();
    for (size_t i = 0; i < comps.size(); ++i) comps[i]->OnTransformChildrenChanged();
}

}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf counts a transform as its own child, so this also rejects parenting to itself.
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot make '" + gameObject()->name() + "' a child of its own descendant '" +
                        newParent->gameObject()->name() + "'");
        return;
    }
    // World values are computed through parent_, so they must be read before it changes.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject* go = gameObject();

    Transform* oldParent = parent_;
    if (oldParent) {
        auto& siblings = oldParent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        auto& roots = go->scene()->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        if (newParent->gameObject()->scene() != go->scene()) go->SetSceneRecursive(newParent->gameObject()->scene());
    } else {
        go->scene()->roots_.push_back(go);
    }

    if (worldPositionStays) {
        if (newParent) {
            localPosition_ = newParent->InverseTransformPoint(worldPos);
            localRotation_ = Quaternion::Inverse(newParent->rotation()) * worldRot;
            // Divides out the parent's scale per axis: world 6 under a parent of 3 gives local 2.
            // An axis where the parent is 0 gets 0, which avoids a division by zero.
            const Vector3 ps = newParent->lossyScale();
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkDirty();
    OnHierarchyChanged();

    const bool parentActive = newParent ? newParent->gameObject()->activeInHierarchy() : true;
    // Collected first and reported afterwards, so activity callbacks run once the links, dirty
    // flags and hierarchy version are updated.
    std::vector<GameObject*> changed;
    go->RefreshActiveInHierarchy(parentActive, changed);
    Runtime::TouchHierarchy();
    for (GameObject* c : changed) Runtime::OnActivityChanged(c, c->activeInHierarchy());

    const auto& comps = go->components();
    for (size_t i = 0; i < comps.size(); ++i) comps[i]->OnTransformParentChanged();
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(newParent);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = gameObject()->scene()->roots_;
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index counts places after the item is taken out: moving A to 2 in A B C D leaves B C
        // D, then gives B C A D. Out-of-range values clamp to the ends.
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_) move(parent_->children_, this);
    else move(gameObject()->scene()->roots_, gameObject());
    Runtime::TouchHierarchy();
    NotifyChildrenChanged(parent_);
}

void Transform::SetAsLastSibling() {
    // Passes the full count, one past the last place; with 4 siblings that is 4, clamped to 3
    // after removal.
    SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : gameObject()->scene()->rootCount());
}

// Takes the first name match in sibling order at each level and doesn't backtrack, so a second
// child of the same name isn't searched. An empty path returns this transform, and one trailing
// slash makes no difference.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->name() == part) { next = child; break; }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::setLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::setPosition(Vector3 p) {
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::setLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion q) {
    // Solves parent * local = q for local, so the inverse must stand on the left; quaternion
    // products don't commute.
    setLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    // Turns the offset into world axes without applying scale, so its length stays in world units.
    if (relativeTo == Space::Self) delta = rotation() * delta;
    setPosition(position() + delta);
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Normalizing keeps rounding errors from building up over many small turns.
    if (relativeTo == Space::Self)
        setLocalRotation((localRotation_ * turn).normalized());
    else
        setRotation((turn * rotation()).normalized());
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        setLocalRotation((localRotation_ * turn).normalized());
    else
        setRotation((turn * rotation()).normalized());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 forward = worldPosition - position();
    // The length is squared, so this skips targets closer than about 1e-6, which give no usable
    // direction; the rotation then stays.
    if (forward.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::setLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it can't show the skew that a turned child
    // gets under an unevenly scaled parent.
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    return Vector3::Scale(ps, localScale_);
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // The recursion also refreshes dirty ancestors, so a clean matrix implies clean ancestors.
        // Callers get a reference to this cache, whose content a later read can change.
        world_ = parent_ ? parent_->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
        worldDirty_ = false;
    }
    return world_;
}

void Transform::MarkDirty() {
    // Children are walked even when this one is dirty already: a child may have been read (and
    // cleaned) since, while its parent stayed dirty.
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

}  // namespace engine
