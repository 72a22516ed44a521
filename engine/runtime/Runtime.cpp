/*
 * Runs the frame loop and owns the game objects. One World holds the objects, the component lists
 * for Update and LateUpdate, and the queues for starting, waking and destroying. An attached
 * component gets Awake and OnEnable at once, or when the outermost build scope closes, and then
 * Start, Update and LateUpdate from Step. Destroy requests wait in a queue until late in the
 * frame, where callbacks run before memory is freed. Removal writes null into the lists, because a
 * pass may be walking them, and Step compacts them last.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/cipher/Guid.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/runtime/Application.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

struct System {
    int order;
    uint64_t sequence;
    std::function<void()> run;
};

// A destroy request with a time still to come. The token tells whether the object still exists by
// then; the pointer alone could not.
struct DelayedDestroy {
    Object* object;
    std::weak_ptr<void> life;
    double time;
};

constexpr int kPhaseCount = 5;

struct World {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> updates;  // creation order; emptied slots are compacted each frame
    std::vector<Component*> lateUpdates;
    std::vector<Component*> pendingStart;
    // Components that became active inside a build scope and still wait for Awake.
    std::vector<Component*> deferredAwake;
    int buildDepth = 0;
    std::vector<Object*> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<System> systems[kPhaseCount];
    uint64_t systemSequence = 0;
    uint64_t generation = 1;
    uint64_t hierarchyVersion = 0;
    size_t creationCounter = 0;
    bool needsCompaction = false;
};

World& W() {
    static World w;
    return w;
}

// Kept apart from World and created on first use, so a hook can be added even during static
// initialisation. Reset runs the hooks but keeps them registered.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

// Lifecycle steps that need the private state of objects and components.
struct RuntimeInternals {
    // Does nothing unless the component is awake, enabled, on an active object and not already
    // enabled, so callers may call it freely. enabledCalled_ pairs each OnEnable with one
    // OnDisable.
    static void Enable(Component* c) {
        if (c->enabledCalled_ || !c->enabled_ || !c->awoken_ || c->IsDestroyRequested()) return;
        if (!c->gameObject_->activeInHierarchy()) return;
        c->enabledCalled_ = true;
        c->OnEnable();
        // A component switched off and on before its Start is queued twice; ProcessStarts skips
        // the second entry because started_ is set by then.
        if (!c->started_) W().pendingStart.push_back(c);
    }

    static void Disable(Component* c) {
        if (!c->enabledCalled_) return;
        c->enabledCalled_ = false;
        c->StopAllCoroutines();
        c->OnDisable();
    }

    static void AwakeAndEnable(Component* c) {
        if (!c->awoken_) {
            // Set before the call, so an Awake that switches its own object off and on does not
            // run a second time.
            c->awoken_ = true;
            c->Awake();
        }
        // Awake may have switched the object off or destroyed it.
        Enable(c);
    }

    // Slots are nulled, not erased, because the other components store their own index into these
    // lists: clearing slot 3 leaves slot 4 correct. A slot of -1 means the component is not in
    // that list.
    static void RemoveFromLists(Component* c) {
        auto& w = W();
        if (c->updateSlot_ >= 0) w.updates[static_cast<size_t>(c->updateSlot_)] = nullptr;
        if (c->lateUpdateSlot_ >= 0) w.lateUpdates[static_cast<size_t>(c->lateUpdateSlot_)] = nullptr;
        c->updateSlot_ = c->lateUpdateSlot_ = -1;
        std::replace(w.pendingStart.begin(), w.pendingStart.end(), c, static_cast<Component*>(nullptr));
        std::replace(w.deferredAwake.begin(), w.deferredAwake.end(), c, static_cast<Component*>(nullptr));
        w.needsCompaction = true;
    }

    // Callbacks first (the object itself, then its children from the last to the first), memory after.
    static void RunDestroyCallbacks(GameObject* go) {
        const auto& comps = go->components_;
        // Every component is disabled before the first OnDestroy. The loops go by index because a
        // callback may add components and move the vector's storage.
        for (size_t i = 0; i < comps.size(); ++i) Disable(comps[i].get());
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            c->destroyRequested_ = true;
            c->StopAllCoroutines();
            // OnDestroy goes only to components whose Awake ran, and the flag keeps it to one
            // call.
            if (c->awoken_ && !c->destroyCalled_) {
                c->destroyCalled_ = true;
                c->OnDestroy();
            }
        }
        go->destroyRequested_ = true;
        auto& children = go->transform_->children_;
        for (size_t i = children.size(); i-- > 0;) {
            if (i >= children.size()) continue;  // a callback may have moved children away
            RunDestroyCallbacks(children[i]->gameObject());
        }
    }

    static void Free(GameObject* go) {
        auto& w = W();
        // Children first, so no transform outlives its parent.
        while (!go->transform_->children_.empty()) Free(go->transform_->children_.back()->gameObject());
        if (Transform* p = go->transform_->parent_) {
            auto& siblings = p->children_;
            // Leaving the parent's list is also what ends the parent's own loop over its children
            // when Free recurses.
            siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform_), siblings.end());
        } else if (go->scene_) {
            auto& roots = go->scene_->roots_;
            roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
        }
        // Life tokens end before the memory goes, so a Ref read during the deletion is already
        // empty.
        for (auto& c : go->components_) {
            RemoveFromLists(c.get());
            c->EndLife();
        }
        go->EndLife();
        std::replace(w.destroyQueue.begin(), w.destroyQueue.end(), static_cast<Object*>(go), static_cast<Object*>(nullptr));
        const size_t index = go->poolIndex_;
        if (index < w.objects.size() && w.objects[index].get() == go) {
            // Removal in constant time by swapping with the last entry: with 10 objects and index
            // 3, the one at 9 moves to 3 and gets poolIndex_ 3. The pool therefore does not keep
            // creation order.
            std::swap(w.objects[index], w.objects.back());
            w.objects[index]->poolIndex_ = index;
            w.objects.pop_back();  // deletes the object and its components
        }
    }

    static void DestroyGameObject(GameObject* go) {
        // Read now, because go no longer exists after Free.
        Transform* parent = go->transform_->parent_;
        RunDestroyCallbacks(go);
        Free(go);
        // A parent that is itself on the way out is not told about its lost child.
        if (parent && !parent->gameObject()->IsDestroyRequested()) {
            const auto& comps = parent->gameObject()->components_;
            for (size_t i = 0; i < comps.size(); ++i) comps[i]->OnTransformChildrenChanged();
        }
        Runtime::TouchHierarchy();
    }

    static void DestroyComponent(Component* c) {
        GameObject* go = c->gameObject_;
        if (dynamic_cast<Transform*>(c) == go->transform_) {
            Debug::LogError("Can't destroy the Transform of '" + go->name() + "'; destroy the object instead");
            // The request is withdrawn, so the Transform counts as alive again and a later Destroy
            // on it is not ignored as a repeat.
            c->destroyRequested_ = false;
            return;
        }
        Disable(c);
        c->StopAllCoroutines();
        if (c->awoken_ && !c->destroyCalled_) {
            c->destroyCalled_ = true;
            c->OnDestroy();
        }
        RemoveFromLists(c);
        c->EndLife();
        auto& comps = go->components_;
        auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
        if (it != comps.end()) comps.erase(it);
    }

    static void ProcessStarts() {
        auto& w = W();
        if (w.pendingStart.empty()) return;
        // The queue is taken over first, so components enabled by these Start calls get their own
        // Start in the next frame.
        auto pending = std::move(w.pendingStart);
        w.pendingStart.clear();
        for (Component* c : pending) {
            // A component that is inactive now is dropped, not lost: started_ stays false, so
            // Enable queues it again later.
            if (!c || c->started_ || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }

    static void RunUpdates() {
        auto& w = W();
        // The count is fixed up front, so components attached during the pass wait for the next
        // frame. Each slot is read anew, because attaching may reallocate the list.
        const size_t n = w.updates.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = w.updates[i];
            if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
            c->Update();
            // Tested after the call, so a component leaves the list only once it has had an
            // Update. Its LateUpdate slot is separate and stays.
            if (!c->wantsUpdate_ && c->updateSlot_ >= 0) {
                w.updates[i] = nullptr;
                c->updateSlot_ = -1;
                w.needsCompaction = true;
            }
        }
    }

    static void RunLateUpdates() {
        auto& w = W();
        const size_t n = w.lateUpdates.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = w.lateUpdates[i];
            if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
            c->LateUpdate();
            if (!c->wantsLateUpdate_ && c->lateUpdateSlot_ >= 0) {
                w.lateUpdates[i] = nullptr;
                c->lateUpdateSlot_ = -1;
                w.needsCompaction = true;
            }
        }
    }

    // Slides the remaining entries forward in their old order and rewrites their slots: A, null,
    // B, null, C becomes A, B, C with slots 0, 1, 2. The member pointer picks which slot field
    // belongs to the list.
    static void Compact(std::vector<Component*>& list, int Component::*slot) {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[out] = list[i];
            list[out]->*slot = static_cast<int>(out);
            ++out;
        }
        list.resize(out);
    }

    // Moves entries to new indexes, so it must not run while a pass over these lists is under way;
    // Step calls it last.
    static void CompactLists() {
        auto& w = W();
        if (!w.needsCompaction) return;
        Compact(w.updates, &Component::updateSlot_);
        Compact(w.lateUpdates, &Component::lateUpdateSlot_);
        std::erase(w.pendingStart, nullptr);
        w.needsCompaction = false;
    }

    static void ProcessDestroys() {
        auto& w = W();
        // OnDestroy may destroy more; keep going until the queue is empty.
        while (!w.destroyQueue.empty()) {
            auto queue = std::move(w.destroyQueue);
            w.destroyQueue.clear();
            for (Object* o : queue) {
                if (!o) continue;
                if (auto* go = dynamic_cast<GameObject*>(o)) DestroyGameObject(go);
                else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponent(c);
            }
        }
    }

    static void ProcessDelayedDestroys() {
        auto& w = W();
        if (w.delayedDestroys.empty()) return;
        const double now = Time::time();
        std::vector<DelayedDestroy> due;
        // Drops entries whose object is already gone and picks out the due ones. A delay of 1.5
        // asked for at time 10 falls due in the first frame at 11.5 or later, and the object goes
        // at the end of that frame.
        std::erase_if(w.delayedDestroys, [&](const DelayedDestroy& d) {
            if (d.life.expired()) return true;
            if (d.time > now) return false;
            due.push_back(d);
            return true;
        });
        for (const auto& d : due)
            if (!d.life.expired()) Runtime::RequestDestroy(d.object, 0);
    }

    // Collects the targets before calling any, since a callback may create or destroy objects.
    // Sorting restores creation order, which the pool loses on removal, and the tokens skip
    // components that died during earlier calls.
    static void Broadcast(const std::function<void(Component*)>& call) {
        std::vector<Component*> targets;
        for (auto& go : W().objects) {
            if (!go->activeInHierarchy() || go->IsDestroyRequested()) continue;
            for (auto& c : go->components_)
                if (c->awoken_ && !c->IsDestroyRequested()) targets.push_back(c.get());
        }
        std::sort(targets.begin(), targets.end(),
                  [](const Component* a, const Component* b) { return a->creationOrder_ < b->creationOrder_; });
        std::vector<std::weak_ptr<void>> lives;
        lives.reserve(targets.size());
        for (Component* c : targets) lives.push_back(c->LifeToken());
        for (size_t i = 0; i < targets.size(); ++i)
            if (!lives[i].expired() && !targets[i]->IsDestroyRequested()) call(targets[i]);
    }

    static void FreeEverything() {
        auto& w = W();
        // All tokens end before the first object is deleted, so a Ref followed from a destructor
        // reads as empty whatever the order of deletion.
        for (auto& go : w.objects) {
            for (auto& c : go->components_) c->EndLife();
            go->EndLife();
        }
        // Components may point at each other through raw pointers; nothing is called while freeing.
        w.objects.clear();
        w.updates.clear();
        w.lateUpdates.clear();
        w.pendingStart.clear();
        w.deferredAwake.clear();
        w.destroyQueue.clear();
        w.delayedDestroys.clear();
        w.buildDepth = 0;
        w.needsCompaction = false;
    }
};

void Runtime::RunSystems(int phase) {
    auto& list = W().systems[phase];
    if (list.empty()) return;
    // Runs a copy, so a system may add systems or clear the list. One added to the running phase
    // first runs the next time that phase comes round.
    const auto snapshot = list;
    for (const auto& s : snapshot) s.run();
}

// The order is a contract: time advances before anything reads it, Start comes before a
// component's first Update, and routines resume between Update and LateUpdate. Queued destroys
// come after the Render systems and end-of-frame routines, so an object destroyed in Update still
// exists for both.
void Runtime::Step(double deltaSeconds) {
    Time::BeginFrame(deltaSeconds);
    Clock::OnFrame(deltaSeconds);
    RunSystems(static_cast<int>(FramePhase::Early));
    SceneManager::ProcessOperations();
    RuntimeInternals::ProcessDelayedDestroys();
    RunSystems(static_cast<int>(FramePhase::PreUpdate));
    RuntimeInternals::ProcessStarts();
    RuntimeInternals::RunUpdates();
    RoutineScheduler::ResumeFrame();
    RunSystems(static_cast<int>(FramePhase::PostUpdate));
    RuntimeInternals::RunLateUpdates();
    RunSystems(static_cast<int>(FramePhase::Render));
    RoutineScheduler::ResumeEndOfFrame();
    RuntimeInternals::ProcessDestroys();
    RunSystems(static_cast<int>(FramePhase::EndFrame));
    RuntimeInternals::CompactLists();
}

void Runtime::AddSystem(FramePhase phase, int order, std::function<void()> run) {
    auto& w = W();
    auto& list = w.systems[static_cast<int>(phase)];
    list.push_back({order, ++w.systemSequence, std::move(run)});
    // Lower orders run first and equal ones keep the order they were added in: 0, 10, 0 runs as
    // first, third, second.
    std::stable_sort(list.begin(), list.end(), [](const System& a, const System& b) { return a.order < b.order; });
}

uint64_t Runtime::Generation() { return W().generation; }

void Runtime::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

Runtime::BuildScope::BuildScope() { ++W().buildDepth; }

Runtime::BuildScope::~BuildScope() {
    auto& w = W();
    // Closing an inner scope, say from depth 2 to 1, wakes nothing; the components wait for the
    // outermost one.
    if (--w.buildDepth > 0) return;
    // Components added by these Awakes join the list and are woken in the same pass.
    for (size_t i = 0; i < w.deferredAwake.size(); ++i) {
        Component* c = w.deferredAwake[i];
        // An object that is inactive by now is passed over; OnActivityChanged wakes its components
        // when it becomes active.
        if (!c || c->IsDestroyRequested() || !c->gameObject()->activeInHierarchy()) continue;
        RuntimeInternals::AwakeAndEnable(c);
    }
    w.deferredAwake.clear();
}

bool Runtime::InBuildScope() { return W().buildDepth > 0; }

// With includeInactive, disabled components are visited as well as those on inactive objects.
// Objects created by visit join the end of the pool and are reached in the same walk.
void Runtime::ForEachComponent(const std::function<void(Component*)>& visit, bool includeInactive) {
    for (size_t i = 0; i < W().objects.size(); ++i) {
        GameObject* go = W().objects[i].get();
        if (go->IsDestroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (const auto& c : go->components())
            if (!c->IsDestroyRequested() && (includeInactive || c->enabled())) visit(c.get());
    }
}

// Unlike ForEachComponent, this also visits inactive objects and those already asked to go.
void Runtime::ForEachGameObject(const std::function<void(GameObject*)>& visit) {
    for (size_t i = 0; i < W().objects.size(); ++i) visit(W().objects[i].get());
}

size_t Runtime::GameObjectCount() { return W().objects.size(); }

void Runtime::SendApplicationFocus(bool focus) {
    RuntimeInternals::Broadcast([focus](Component* c) { c->OnApplicationFocus(focus); });
}

void Runtime::SendApplicationPause(bool paused) {
    RuntimeInternals::Broadcast([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::SendApplicationQuit() {
    RuntimeInternals::Broadcast([](Component* c) { c->OnApplicationQuit(); });
}

uint64_t Runtime::HierarchyVersion() { return W().hierarchyVersion; }
void Runtime::TouchHierarchy() { ++W().hierarchyVersion; }

void Runtime::RegisterGameObject(std::unique_ptr<GameObject> object) {
    auto& w = W();
    // poolIndex_ must match the position in the pool, because Free finds the object's entry by it.
    object->poolIndex_ = w.objects.size();
    w.objects.push_back(std::move(object));
}

void Runtime::OnComponentAttached(Component* c) {
    auto& w = W();
    c->creationOrder_ = ++w.creationCounter;
    // The component joins both lists even while inactive; the passes test activity themselves.
    // Awake waits until the object is active.
    c->updateSlot_ = static_cast<int>(w.updates.size());
    w.updates.push_back(c);
    c->lateUpdateSlot_ = static_cast<int>(w.lateUpdates.size());
    w.lateUpdates.push_back(c);
    if (!c->gameObject()->activeInHierarchy()) return;
    if (w.buildDepth > 0) w.deferredAwake.push_back(c);
    else RuntimeInternals::AwakeAndEnable(c);
}

void Runtime::OnActivityChanged(GameObject* go, bool nowActive) {
    // An object on its way out cannot be switched on again, but switching it off still disables
    // its components.
    if (go->IsDestroyRequested() && nowActive) return;
    const auto& comps = go->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!nowActive) {
            RuntimeInternals::Disable(c);
        } else if (!go->activeInHierarchy()) {
            return;  // switched off again by an earlier component
        } else if (W().buildDepth > 0 && !c->hasAwoken()) {
            W().deferredAwake.push_back(c);
        } else {
            RuntimeInternals::AwakeAndEnable(c);
        }
    }
}

void Runtime::OnEnabledChanged(Component* c) {
    // Enabling a component before its Awake has no effect here; AwakeAndEnable reads the setting
    // later.
    if (c->enabled()) RuntimeInternals::Enable(c);
    else RuntimeInternals::Disable(c);
}

void Runtime::RequestDestroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyRequested()) return;
    auto& w = W();
    // A delayed request leaves destroyRequested_ unset, so the object stays alive and can still be
    // destroyed sooner. A zero or negative delay goes straight into the queue.
    if (delaySeconds > 0) {
        w.delayedDestroys.push_back({object, object->LifeToken(), Time::time() + delaySeconds});
        return;
    }
    object->destroyRequested_ = true;
    w.destroyQueue.push_back(object);
}

// Runs the callbacks and frees the object with its children before returning, so pointers to them
// must not be used afterwards.
void Runtime::DestroyNow(GameObject* object) {
    if (object && !object->LifeToken().expired()) RuntimeInternals::DestroyGameObject(object);
}

// Destroys everything with callbacks, the scenes from last to first and then the objects kept
// across loads. Roots are collected first because destroying changes the scenes' lists, and the
// tokens skip roots that an earlier callback already destroyed.
void Runtime::Shutdown() {
    std::vector<GameObject*> roots;
    for (int i = SceneManager::sceneCount(); i-- > 0;)
        for (GameObject* r : SceneManager::GetSceneAt(i)->GetRootGameObjects()) roots.push_back(r);
    for (GameObject* r : SceneManager::DontDestroyOnLoadScene()->GetRootGameObjects()) roots.push_back(r);
    std::vector<std::weak_ptr<void>> lives;
    for (GameObject* r : roots) lives.push_back(r->LifeToken());
    for (size_t i = 0; i < roots.size(); ++i)
        if (!lives[i].expired()) RuntimeInternals::DestroyGameObject(roots[i]);
    // Carries out the destroy requests those callbacks made.
    RuntimeInternals::ProcessDestroys();
}

// Clears all state without calling OnDisable or OnDestroy; Shutdown is the one that runs them.
// Routines go first, because ending one lowers a counter on its host component, which must still
// exist.
void Runtime::Reset() {
    RoutineScheduler::Reset();
    RuntimeInternals::FreeEverything();
    SceneManager::Reset();
    auto& w = W();
    for (auto& list : w.systems) list.clear();
    // Raised, never set back, so a value read before a Reset differs from one read after it.
    ++w.generation;
    w.hierarchyVersion = 0;
    Time::Reset();
    Clock::Reset();
    Random::Reset();
    Guid::Reset();
    Debug::Reset();
    SettingsStore::Reset();
    DataFolder::Reset();
    Application::Reset();
    Resources::Reset();
    Templates::Reset();
    Addressables::Reset();
    for (auto& hook : ResetHooks()) hook();
}

}  // namespace engine
