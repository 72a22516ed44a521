#pragma once
// Weak handle to a scene object or component. It reads as empty once its target is destroyed,
// so "a destroyed object counts as unset" holds wherever one object remembers another.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/runtime/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly, like a null pointer
    Ref(T* target) { Assign(target); }  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT
        Assign(other.get());
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: reads like the pointer it stands for
    void reset() { ptr_ = nullptr; life_.reset(); }

    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    void Assign(T* target) {
        ptr_ = target;
        if (!target) { life_.reset(); return; }
        const Object* obj;
        if constexpr (std::is_base_of_v<Object, T>) obj = target;
        else obj = dynamic_cast<const Object*>(target);
        life_ = obj ? obj->LifeToken() : std::weak_ptr<void>();
        if (!obj) ptr_ = nullptr;
    }
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

// True when the pointer is set and its object has not been asked to go. Use for raw pointers that
// may point at something destroyed earlier in this frame.
inline bool IsLive(const Object* o) { return o != nullptr && o->IsAlive(); }

}  // namespace engine
