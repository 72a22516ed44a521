#pragma once
// The world: every live object and component, the frame loop, and the systems (tweens, input,
// animation, drawing) that run at fixed points of each frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

enum class FramePhase {
    Early,      // after time and the clock advance: input, asset loads completing
    PreUpdate,  // before Start and Update: the UI event system
    PostUpdate, // after Update and the routines: tweens, animation, audio, physics sync
    Render,     // after LateUpdate: drawing
    EndFrame,   // after end-of-frame routines and destruction
};

class Runtime {
public:
    // Advances one frame of `deltaSeconds` unscaled time.
    static void Step(double deltaSeconds);

    // A system runs once per frame in its phase, by ascending order then registration.
    // Systems are cleared by Reset; modules re-register when Generation() changes.
    static void AddSystem(FramePhase phase, int order, std::function<void()> run);
    static uint64_t Generation();
    // Called by Reset for modules that keep state of their own (tweens, input, assets...).
    static void AddResetHook(std::function<void()> hook);

    // Awake and OnEnable of components created inside a build scope wait until the outermost
    // scope closes, so builders can wire fields first, as a scene file would have them.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachComponent([&](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }, includeInactive);
        return out;
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachComponent([&](Component* c) {
            if (!found) found = dynamic_cast<T*>(c);
        }, includeInactive);
        return found;
    }
    static void ForEachComponent(const std::function<void(Component*)>& visit, bool includeInactive);
    static void ForEachGameObject(const std::function<void(GameObject*)>& visit);
    static size_t GameObjectCount();

    // Application broadcasts, to every awake component on an active object.
    static void SendApplicationFocus(bool focus);
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    // Bumped on any change of parents, sibling order or activity; layouts use it to stay lazy.
    static uint64_t HierarchyVersion();
    static void TouchHierarchy();

    // Destroys everything without callbacks and resets time, clock, log, random, scenes and every
    // module's state: a fresh program, for tests.
    static void Reset();
    // Destroys every object with callbacks (OnDisable, OnDestroy), as the end of a run does.
    static void Shutdown();

    // Internal wiring for GameObject, Component and Object.
    static void RegisterGameObject(std::unique_ptr<GameObject> object);
    static void OnComponentAttached(Component* component);
    static void OnActivityChanged(GameObject* object, bool nowActive);
    static void OnEnabledChanged(Component* component);
    static void RequestDestroy(Object* object, float delaySeconds);
    static void DestroyNow(GameObject* object);  // used by scene unloads
    static bool InBuildScope();

private:
    static void RunSystems(int phase);
};

}  // namespace engine
