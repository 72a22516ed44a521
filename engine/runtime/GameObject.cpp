/*
 * Builds scene objects, switches them on and off, and searches for them. Create registers an
 * object with the runtime, then places it in a scene or under a parent, then attaches its
 * transform. The hierarchy is stored in the transforms' child lists, while a scene lists its root
 * objects, so searches begin at those roots and go down through the transforms. Changes to the
 * hierarchy or to activity are announced through Runtime::TouchHierarchy.
 */
#include "engine/runtime/GameObject.h"

#include <algorithm>
#include <functional>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

// The runtime takes ownership early on, and the raw pointer `go` is used from there.
GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name_ = std::move(name);
    Runtime::RegisterGameObject(std::move(owned));
    if (parent) {
        go->scene_ = parent->gameObject()->scene_;
        // A new object is active itself, so its state in the hierarchy is simply the parent's.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        go->scene_ = SceneManager::EnsureActiveScene();
        go->scene_->roots_.push_back(go);
    }
    // Set before Attach, so transform() already answers when the runtime is told of the component.
    go->transform_ = transform.get();
    go->Attach(std::move(transform));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        // Sent after the link is made, so the parent's components find the new child in the list.
        for (auto& c : parent->gameObject()->components_) c->OnTransformChildrenChanged();
    }
    Runtime::TouchHierarchy();
    return go;
}

GameObject::~GameObject() = default;

// Sets the owner and name before telling the runtime, which then sees a component that is already
// in the list.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->name_ = name_;
    components_.push_back(std::move(component));
    Runtime::OnComponentAttached(c);
}

// Works in two passes: first the flags of the whole subtree, then the notices, so a handler does
// not see a half-updated hierarchy. Under an inactive parent, SetActive(true) changes activeSelf_
// but leaves `changed` empty, and no notices go out.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    const Transform* p = transform_->parent();
    const bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    std::vector<GameObject*> changed;
    RefreshActiveInHierarchy(parentActive, changed);
    Runtime::TouchHierarchy();
    for (GameObject* go : changed) Runtime::OnActivityChanged(go, go->activeInHierarchy_);
}

// Collects just the objects whose effective state flips. A child switched off itself stays
// inactive when its parent comes on, and is not listed.
void GameObject::RefreshActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    for (Transform* child : transform_->children_) child->gameObject()->RefreshActiveInHierarchy(now, changed);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children_) child->gameObject()->SetSceneRecursive(scene);
}

GameObject* GameObject::ParentObject() const {
    const Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

size_t GameObject::ChildCount() const { return transform_->children_.size(); }

GameObject* GameObject::ChildObject(size_t index) const { return transform_->children_[index]->gameObject(); }

// Climbs to the root and puts each parent's name in front: "Map", "DownMenu/Map",
// "Canvas/DownMenu/Map".
std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

namespace {

// Depth first, an object before its children. An inactive object, or one about to be destroyed,
// hides its whole subtree.
GameObject* FindIn(GameObject* go, const std::function<bool(GameObject*)>& match) {
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return nullptr;
    if (match(go)) return go;
    for (Transform* child : go->transform()->children())
        if (GameObject* found = FindIn(child->gameObject(), match)) return found;
    return nullptr;
}

// Visits the loaded scenes in order and the DontDestroyOnLoad scene last. The visitor returns true
// to stop.
template <class Visit>
void ForEachLoadedRoot(Visit visit) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        for (GameObject* root : SceneManager::GetSceneAt(i)->GetRootGameObjects())
            if (visit(root)) return;
    for (GameObject* root : SceneManager::DontDestroyOnLoadScene()->GetRootGameObjects())
        if (visit(root)) return;
}

}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    GameObject* found = nullptr;
    if (nameOrPath.find('/') != std::string::npos) {
        // A path: the first segment names a root object.
        const std::string path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
        // "/Canvas/DownMenu/Map" splits into the root name "Canvas" and the rest "DownMenu/Map".
        const auto slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        const std::string rest = path.substr(slash + 1);
        ForEachLoadedRoot([&](GameObject* root) {
            // Returning false moves on to the next root, so a second root of the same name is
            // tried when the first lacks the path.
            if (root->name() != rootName || !root->activeInHierarchy()) return false;
            Transform* t = root->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
            return found != nullptr;
        });
        return found;
    }
    ForEachLoadedRoot([&](GameObject* root) {
        found = FindIn(root, [&](GameObject* go) { return go->name() == nameOrPath; });
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    ForEachLoadedRoot([&](GameObject* root) {
        found = FindIn(root, [&](GameObject* go) { return go->tag() == tag; });
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
        if (go->tag() == tag) out.push_back(go);
        for (Transform* child : go->transform()->children()) walk(child->gameObject());
    };
    ForEachLoadedRoot([&](GameObject* root) {
        walk(root);
        // Does not stop early, since matches from the other roots are wanted as well.
        return false;
    });
    return out;
}

// The root moves with its whole subtree, even when a child is passed in. An object already in the
// target scene is left alone, which avoids listing it twice.
void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform()->root()->gameObject();
    Scene* target = SceneManager::DontDestroyOnLoadScene();
    if (root->scene_ == target) return;
    auto& roots = root->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    target->roots_.push_back(root);
    // Children store their scene too, so the change has to reach the whole subtree.
    root->SetSceneRecursive(target);
    Runtime::TouchHierarchy();
}

}  // namespace engine
