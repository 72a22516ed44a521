#pragma once
// A behaviour attached to a scene object. The runtime calls the lifecycle hooks in this order:
// Awake (once, when its object is first active), OnEnable, Start (before its first Update),
// Update and LateUpdate every frame, OnDisable, OnDestroy; and the application's focus, pause
// and quit to every live component.
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool hasAwoken() const { return awoken_; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Routines run on this component and stop when it is disabled or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark the component as not needing per-frame calls, so components that do
    // not override them cost nothing each frame.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    // Hierarchy notices, used by layouts that depend on their children.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}

private:
    friend class Runtime;
    friend struct RuntimeInternals;
    friend class GameObject;
    friend class RoutineScheduler;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyCalled_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
    int routineCount_ = 0;
    size_t creationOrder_ = 0;
};

}  // namespace engine

// Component templates are defined with GameObject, which they forward to.
#include "engine/runtime/GameObject.h"
