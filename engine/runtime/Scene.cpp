/*
 * Keeps the loaded scenes, the builders that fill them and the queued loads and unloads in one
 * static state. Immediate and queued loads both end in Build, which adds the scene, runs its
 * builder inside a build scope and then raises sceneLoaded; a Single load first sends the loaded
 * scenes through Unload. Async requests only queue an operation, and ProcessOperations has to be
 * called repeatedly to move them on.
 */
#include "engine/runtime/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct SceneState {
    std::map<std::string, SceneBuilder> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    // Kept out of scenes, so Single loads, sceneCount and GetSceneByName pass it by.
    std::unique_ptr<Scene> dontDestroy;
    Scene* active = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> operations;
    Event<const std::string&, LoadSceneMode> loaded;
    Event<const std::string&> unloaded;
    int nextHandle = 0;
};

SceneState& S() {
    static SceneState s;
    return s;
}

// Load progress per frame; three frames bring a load to the 0.9 at which activation waits.
constexpr float kProgressStep = 0.3f;
constexpr float kHeldProgress = 0.9f;

}  // namespace

void SceneManager::RegisterBuilder(const std::string& name, SceneBuilder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::HasBuilder(const std::string& name) { return S().builders.count(name) > 0; }

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return Build(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasBuilder(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->mode_ = mode;
    S().operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name)) {
        Debug::LogError("Scene to unload is invalid: " + name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Holds the name, not the pointer, since the scene may be gone by the time the operation runs;
    // it then completes without unloading anything.
    op->sceneName_ = name;
    op->unload_ = true;
    S().operations.push_back(op);
    return op;
}

void SceneManager::ProcessOperations() {
    auto& s = S();
    if (s.operations.empty()) return;
    // Works on a copy because builders and listeners may queue more operations; those wait for the
    // next call.
    const auto ops = s.operations;
    for (const auto& op : ops) {
        if (op->unload_) {
            if (Scene* scene = GetSceneByName(op->sceneName_)) Unload(scene);
            op->progress_ = 1;
            op->done_ = true;
        } else if (op->progress_ < kHeldProgress) {
            // Successive calls give 0.3, 0.6 and 0.9, and a fourth builds the scene if activation
            // is allowed. The clamp makes the value exactly kHeldProgress, so the test above stops
            // matching.
            op->progress_ = std::min(kHeldProgress, op->progress_ + kProgressStep);
        } else if (op->allowSceneActivation) {
            Build(op->sceneName_, op->mode_);
            op->progress_ = 1;
            op->done_ = true;
        }
        if (op->done_) {
            std::erase(s.operations, op);
            op->completed.Invoke(op.get());
        }
    }
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    auto& s = S();
    auto it = s.builders.find(name);
    // An unknown name returns before anything is unloaded, so a failed Single load leaves the
    // current scenes in place.
    if (it == s.builders.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        while (!s.scenes.empty()) Unload(s.scenes.back().get());
    }
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->handle_ = ++s.nextHandle;
    scene->loaded_ = true;
    Scene* raw = scene.get();
    s.scenes.push_back(std::move(scene));
    Scene* previous = s.active;
    s.active = raw;
    {
        // Closing this scope, if it is the outermost, runs the held Awake and OnEnable calls, so
        // they come before sceneLoaded and while the new scene is still active.
        Runtime::BuildScope scope;
        SceneBuilder builder = it->second;  // a builder may register other scenes
        builder(*raw);
    }
    // An additive load leaves the active scene as it was.
    if (mode == LoadSceneMode::Additive && previous) s.active = previous;
    s.loaded.Invoke(name, mode);
    return raw;
}

// Destroys roots from the back until none is left, which relies on DestroyNow taking each one out
// of roots_. The scene is already off the list when sceneUnloaded fires, but owned keeps it
// allocated until the listeners return.
void SceneManager::Unload(Scene* scene) {
    auto& s = S();
    const std::string name = scene->name_;
    while (!scene->roots_.empty()) Runtime::DestroyNow(scene->roots_.back());
    scene->loaded_ = false;
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const auto& p) { return p.get() == scene; });
    std::unique_ptr<Scene> owned;
    if (it != s.scenes.end()) {
        owned = std::move(*it);
        s.scenes.erase(it);
    }
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    s.unloaded.Invoke(name);
}

// Does not return null: with nothing loaded it makes an empty "Untitled" scene, without a builder
// and without raising sceneLoaded.
Scene* SceneManager::EnsureActiveScene() {
    auto& s = S();
    if (!s.active) {
        if (s.scenes.empty()) {
            auto scene = std::make_unique<Scene>();
            scene->name_ = "Untitled";
            scene->handle_ = ++s.nextHandle;
            scene->loaded_ = true;
            s.scenes.push_back(std::move(scene));
        }
        s.active = s.scenes.front().get();
    }
    return s.active;
}

Scene* SceneManager::GetActiveScene() { return EnsureActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->loaded_ || scene == S().dontDestroy.get()) return false;
    S().active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& scene : S().scenes)
        if (scene->name_ == name) return scene.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }

// A negative index turns into a huge size_t, so at() throws std::out_of_range for it as for one
// past the end.
Scene* SceneManager::GetSceneAt(int index) { return S().scenes.at(static_cast<size_t>(index)).get(); }

Scene* SceneManager::DontDestroyOnLoadScene() {
    auto& s = S();
    if (!s.dontDestroy) {
        s.dontDestroy = std::make_unique<Scene>();
        s.dontDestroy->name_ = "DontDestroyOnLoad";
        // Other scenes count up from 1, so -1 can't clash.
        s.dontDestroy->handle_ = -1;
        s.dontDestroy->loaded_ = true;
    }
    return s.dontDestroy.get();
}

Event<const std::string&, LoadSceneMode>& SceneManager::sceneLoaded() { return S().loaded; }
Event<const std::string&>& SceneManager::sceneUnloaded() { return S().unloaded; }

// Frees the Scene records without raising sceneUnloaded; roots_ holds plain pointers, so no game
// object is destroyed here.
void SceneManager::Reset() {
    auto& s = S();
    s.builders.clear();
    s.scenes.clear();
    s.dontDestroy.reset();
    s.active = nullptr;
    s.operations.clear();
    s.loaded.Clear();
    s.unloaded.Clear();
}

}  // namespace engine
