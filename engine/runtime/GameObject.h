/*
 * Declares the scene object and defines the templates that search for components by type. This
 * header and Component.h include each other: Component has to be complete before GameObject, and
 * GameObject before the Component templates at the end, which forward to it. The searches use
 * dynamic_cast over the component lists and reach other objects through ParentObject and
 * ChildObject, so their bodies do not need the full Transform type. Transform.h therefore comes
 * last.
 */
#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
// The runtime owns every object; the hierarchy lives in the transforms.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    // A new object in the active scene, or under `parent` (and in its scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a derived kind (the UI's rect transform, say).
    template <class TransformT>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        // Three arguments select the private overload, which takes over the transform.
        return Create(std::move(name), parent, std::make_unique<TransformT>());
    }
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    // True when this object and its ancestors are switched on. It is a stored value, refreshed by
    // SetActive.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // The object owns the new component and the caller gets a plain pointer. Arguments go to the
    // component's constructor, which runs before the component has an owner; work that needs the
    // object belongs in Awake or later.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // A component waiting to be destroyed does not count as present, so a new one is added beside
    // it. T needs a default constructor.
    template <class T> T* GetOrAddComponent() {
        if (T* c = GetComponent<T>()) return c;
        return AddComponent<T>();
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The raw list: it includes the transform and also components whose destruction has been
    // requested, which the typed searches skip.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The path of names from the scene root, "Canvas/DownMenu/Map".
    std::string Path() const;

    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    // Moves a root object (or the root of a child's hierarchy) into the scene that never unloads.
    static void DontDestroyOnLoad(GameObject* object);

private:
    friend class Runtime;
    friend struct RuntimeInternals;
    friend class Transform;
    friend class SceneManager;
    // Private so that outside code goes through Create, which registers the object and gives it a
    // transform.
    GameObject() = default;
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed);
    template <class T> void CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const;
    GameObject* ParentObject() const;
    size_t ChildCount() const;
    GameObject* ChildObject(size_t index) const;

    // In order of attachment, which decides the component that GetComponent returns when several
    // match.
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own switch; the next flag combines it with the parent's state.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    size_t poolIndex_ = 0;
};

}  // namespace engine

// Template bodies need only the component type; the hierarchy is walked through the helpers above.
namespace engine {

// The cast also matches subclasses and interfaces, so asking for a base type returns the first
// component derived from it. Null when there is none.
template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    // Starts with this object itself, not with its parent.
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        // Goes on upwards instead of stopping, because an inactive object can have an active
        // parent.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

// Depth first: an object's own components, then its children in order. With firstOnly it stops at
// the first match, leaving one entry in `out`.
template <class T> void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const {
    // The whole branch can be left out, because nothing below an inactive object is active in the
    // hierarchy.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (size_t i = 0, n = ChildCount(); i < n; ++i) {
        ChildObject(i)->CollectInChildren<T>(includeInactive, out, firstOnly);
        // Without this, later siblings would still be searched after a match was found.
        if (firstOnly && !out.empty()) return;
    }
}

// Looks at this object before its children, despite the name.
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(includeInactive, out, false);
    return out;
}

// These forward to the owning object and need one, so they cannot be called from a component's
// constructor. The searches therefore include the calling component itself when its type matches.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

#include "engine/runtime/Transform.h"
