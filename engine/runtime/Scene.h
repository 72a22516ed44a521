#pragma once
// Scenes are built by code: a builder registered under the scene's name makes its objects. Loads
// are additive or single and asynchronous, with activation that can be held back at 90 %.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const { return roots_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend struct RuntimeInternals;
    std::string name_;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;  // in sibling order
};

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false, a load stops at 0.9 and the scene is not yet built.
    bool allowSceneActivation = true;
    Event<AsyncOperation*> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Additive;
    bool unload_ = false;
    float progress_ = 0;
    bool done_ = false;
};

using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
public:
    static void RegisterBuilder(const std::string& name, SceneBuilder builder);
    static bool HasBuilder(const std::string& name);

    // Builds the scene at once (used for the start scene).
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress rises over the next frames to 0.9; once activation is allowed, the scene is built
    // on a later frame, progress becomes 1 and `completed` fires.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects on the next frame; nullptr when no scene has that name.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // The scene of objects that survive loads.
    static Scene* DontDestroyOnLoadScene();

    static Event<const std::string&, LoadSceneMode>& sceneLoaded();
    static Event<const std::string&>& sceneUnloaded();

    // Frame-loop hooks.
    static void ProcessOperations();
    static void Reset();

private:
    friend class GameObject;
    static Scene* EnsureActiveScene();
    static Scene* Build(const std::string& name, LoadSceneMode mode);
    static void Unload(Scene* scene);
};

}  // namespace engine
