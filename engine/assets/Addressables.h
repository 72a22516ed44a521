#pragma once
// Assets loaded and instantiated by address. Every request completes on a later frame, with a
// status and, on failure, an error text, as a loader reading from storage would.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Templates.h"

namespace engine {

class GameObject;
class Transform;

enum class AsyncOperationStatus { None, Succeeded, Failed };

// A loaded template: instantiate it by its address.
struct TemplateAsset {
    std::string address;
};

class AssetHandle {
public:
    struct State;
    AssetHandle() = default;
    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const;
    AsyncOperationStatus Status() const;
    const std::string& OperationException() const;
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    // The loaded asset, or nullptr before completion, on failure or for another type.
    template <class T>
    T* Result() const {
        return static_cast<T*>(ResultOfType(std::type_index(typeid(T))));
    }
    // The object made by InstantiateAsync.
    GameObject* InstantiatedObject() const;
    // Runs once the request completes; at once when it has already completed.
    void OnCompleted(std::function<void(const AssetHandle&)> callback) const;

private:
    friend class Addressables;
    void* ResultOfType(std::type_index type) const;
    std::shared_ptr<State> state_;
};

class Addressables {
public:
    template <class T>
    static void RegisterAsset(const std::string& address, std::function<std::shared_ptr<T>()> loader) {
        RegisterLoader(address, std::type_index(typeid(T)), [loader] { return std::static_pointer_cast<void>(loader()); });
    }
    // A template by address: loading gives a TemplateAsset, instantiating builds the object.
    static void RegisterTemplate(const std::string& address, TemplateBuilder builder);
    static bool Has(const std::string& address);

    static AssetHandle LoadAssetAsync(const std::string& address);
    static AssetHandle InstantiateAsync(const std::string& address, Transform* parent = nullptr);
    static void Release(AssetHandle& handle);
    // Destroys an object made by InstantiateAsync; false for any other object.
    static bool ReleaseInstance(GameObject* instance);

    static void Reset();

private:
    static void RegisterLoader(const std::string& address, std::type_index type,
                               std::function<std::shared_ptr<void>()> loader);
    static void EnsureSystem();
    static void Process();
};

}  // namespace engine
