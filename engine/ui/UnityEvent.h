#pragma once
// A listener list for widget events (a button's onClick, a slider's onValueChanged): listeners
// are added with an id to remove them by, and may add or remove listeners while it runs.
#include <functional>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UnityEvent {
public:
    ListenerId AddListener(std::function<void(Args...)> listener, const void* owner = nullptr) {
        return event_.Add(std::move(listener), owner);
    }
    void RemoveListener(ListenerId id) { event_.Remove(id); }
    void RemoveListenersOf(const void* owner) { event_.RemoveOwner(owner); }
    void RemoveAllListeners() { event_.Clear(); }
    size_t GetListenerCount() const { return event_.Count(); }
    void Invoke(Args... args) const { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace engine
