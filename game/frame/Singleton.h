#pragma once
// Base of every manager: `T::instance()` finds the one live manager, or makes one that survives
// scene loads.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"

// The readable, namespace-qualified name of a type ("GameManager").
template <class T>
std::string FullTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
}

template <class T>
class Singleton : public engine::Component {
public:
    // Never nothing: the live manager, else a new one named "(singleton) " + the type name.
    static T& instance() {
        if (T* live = _instance.get()) return *live;
        const auto found = engine::Runtime::FindObjectsOfType<T>();
        if (found.size() >= 2) engine::Debug::LogError("multiple instances of singleton");
        else if (found.size() == 1) _instance = found.front();
        if (!_instance) {
            engine::GameObject* go = engine::GameObject::Create("(singleton) " + FullTypeName<T>());
            _instance = go->AddComponent<T>();
            engine::GameObject::DontDestroyOnLoad(go);
        }
        return *_instance.get();
    }
    // True when a live manager is known without creating one.
    static bool HasInstance() { return _instance.get() != nullptr; }

    void Awake() override {
        _instance = gameObject()->template GetComponent<T>();
        engine::GameObject::DontDestroyOnLoad(gameObject());
    }

protected:
    static inline engine::Ref<T> _instance;
};
