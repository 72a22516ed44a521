#pragma once
// A small observer list, used where one change must reach any number of listeners (money and gems,
// found items). A callback has an identity, so registering the same one twice keeps one entry and
// unregistering finds it again: a member function is "the same" for the same object and method, a
// free function for the same function, and any other callable for the same key its owner chose.
//
//     Observable::Subject<int, int> OnMoneyValueChanged;
//     OnMoneyValueChanged.Register(this, &Tally::OnMoneyChanged);
//     OnMoneyValueChanged.Rise(oldValue, newValue);     // newest listener first
//     OnMoneyValueChanged.Unregister(this, &Tally::OnMoneyChanged);
//
// A callback whose object is a scene object counts as dead once that object is destroyed; a raise
// drops dead entries instead of calling them.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Object.h"

namespace Observable {

template <class... Args>
class Callback {
public:
    // Empty: a callback registered as nothing, dropped by the next raise.
    Callback() = default;

    // A free function; its identity is the function.
    Callback(void (*function)(Args...)) {  // NOLINT: converts like the function pointer it is
        if (!function) return;
        fn_ = function;
        target_ = reinterpret_cast<const void*>(function);
        kind_ = Kind::Function;
    }

    // A member function of an object; equal to another for the same object and the same method.
    template <class T>
    static Callback Of(T* target, void (T::*method)(Args...)) {
        Callback c;
        if (!target || !method) return c;
        c.fn_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        c.target_ = target;
        c.kind_ = Kind::Method;
        static_assert(sizeof(method) <= sizeof(c.method_), "member function pointer too large");
        std::memcpy(c.method_.data(), &method, sizeof(method));
        c.methodSize_ = sizeof(method);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            c.life_ = static_cast<const engine::Object*>(target)->LifeToken();
            c.watchesLife_ = true;
        }
        return c;
    }

    // Any callable, identified by `key` (usually the object that registers it).
    static Callback Keyed(const void* key, std::function<void(Args...)> function) {
        Callback c;
        if (!function) return c;
        c.fn_ = std::move(function);
        c.target_ = key;
        c.kind_ = Kind::Keyed;
        return c;
    }

    // The same, for a scene object: the callback dies with it.
    static Callback Keyed(const engine::Object* owner, std::function<void(Args...)> function) {
        Callback c = Keyed(static_cast<const void*>(owner), std::move(function));
        if (owner && c.fn_) {
            c.life_ = owner->LifeToken();
            c.watchesLife_ = true;
        }
        return c;
    }

    // Set, and its object (when it has one that can be destroyed) still alive.
    bool IsLive() const { return fn_ && !(watchesLife_ && life_.expired()); }
    explicit operator bool() const { return IsLive(); }

    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.kind_ != b.kind_ || a.target_ != b.target_) return false;
        if (a.kind_ == Kind::Method)
            return a.methodSize_ == b.methodSize_ && std::memcmp(a.method_.data(), b.method_.data(), a.methodSize_) == 0;
        return true;
    }

private:
    enum class Kind { Empty, Function, Method, Keyed };
    std::function<void(Args...)> fn_;
    const void* target_ = nullptr;
    Kind kind_ = Kind::Empty;
    std::array<unsigned char, 4 * sizeof(void*)> method_{};
    size_t methodSize_ = 0;
    std::weak_ptr<void> life_;
    bool watchesLife_ = false;
};

// Observer list for callbacks of no to three arguments.
template <class... Args>
class Subject {
    static_assert(sizeof...(Args) <= 3, "a subject passes at most three values");

public:
    using CallbackType = Callback<Args...>;

    // Appends the callback unless an equal one is already registered.
    void Register(const CallbackType& callback) {
        for (const auto& c : _observers)
            if (c == callback) return;
        _observers.push_back(callback);
    }
    template <class T>
    void Register(T* target, void (T::*method)(Args...)) {
        Register(CallbackType::Of(target, method));
    }

    // Removes the first equal callback; nothing when there is none.
    void Unregister(const CallbackType& callback) {
        for (auto it = _observers.begin(); it != _observers.end(); ++it) {
            if (*it == callback) {
                _observers.erase(it);
                return;
            }
        }
    }
    template <class T>
    void Unregister(T* target, void (T::*method)(Args...)) {
        Unregister(CallbackType::Of(target, method));
    }

    // Calls every callback from the most recently registered to the oldest. A callback may
    // unregister itself or register others meanwhile: the walk always moves one position down, so
    // the entries still to be called are not disturbed and new ones wait for the next raise.
    void Rise(Args... args) {
        for (size_t i = _observers.size(); i-- > 0;) {
            if (i >= _observers.size()) continue;  // a callback removed several entries
            if (!_observers[i].IsLive()) {
                _observers.erase(_observers.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            const CallbackType callback = _observers[i];  // the list may change during the call
            callback(args...);
        }
    }

    void RemoveAllObservers() { _observers.clear(); }
    size_t Count() const { return _observers.size(); }

private:
    std::vector<CallbackType> _observers;
};

}  // namespace Observable
