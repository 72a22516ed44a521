#pragma once
// A multicast callback list. Invoking walks a snapshot of the list, so a handler may add or remove
// handlers (its own included) while the event runs: additions are first called by the next invoke.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // `owner` lets a component drop all of its handlers at once when it is destroyed.
    ListenerId Add(Handler handler, const void* owner = nullptr) {
        const ListenerId id = ++nextId_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, owner, std::move(handler), true}));
        return id;
    }
    void Remove(ListenerId id) {
        Erase([id](const Entry& e) { return e.id == id; });
    }
    void RemoveOwner(const void* owner) {
        if (owner) Erase([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    bool HasListeners() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->live && e->handler) e->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        Handler handler;
        bool live;
    };
    template <class Pred>
    void Erase(Pred pred) {
        // A handler removed mid-invoke is not called afterwards in that invoke.
        auto it = std::remove_if(entries_.begin(), entries_.end(), [&](const std::shared_ptr<Entry>& e) {
            if (!pred(*e)) return false;
            e->live = false;
            return true;
        });
        entries_.erase(it, entries_.end());
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
