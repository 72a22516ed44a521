/*
 * Keeps a list of polled jobs and steps them once per frame in the PostUpdate phase. Add appends a
 * job and hooks Update into the main loop once per runtime generation. A Subscription shares the
 * job's entry, so disposing merely sets its done flag; Update skips such entries and erases them
 * at the end of its pass. Timer is one such job, with its elapsed time held in the closure.
 */
#include "engine/reactive/Reactive.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace reactive_detail {

struct Entry {
    std::function<bool()> step;
    bool done = false;
    bool hasOwner = false;
    std::weak_ptr<void> ownerLife;
    const Object* owner = nullptr;
};

namespace {

// After the tweens, so a value a tween set this frame is seen this frame.
constexpr int kSystemOrder = 10;

struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    uint64_t generation = 0;
};

void Update();

State& S() {
    static State s;
    static const bool hooked = [] {
        Runtime::AddResetHook([] {
            // Subscriptions may outlive the list, so their entries are marked done first and
            // report themselves disposed after a reset.
            for (auto& e : S().entries) e->done = true;
            S().entries.clear();
            S().generation = 0;
        });
        return true;
    }();
    (void)hooked;
    return s;
}

// The life token is tested first, because the raw owner pointer may be read only while the owner
// still exists.
bool OwnerGone(const Entry& e) { return e.hasOwner && (e.ownerLife.expired() || e.owner->IsDestroyRequested()); }

void Update() {
    auto& s = S();
    const uint64_t generation = Runtime::Generation();
    // Jobs added by a step lie past this count and wait for the next frame.
    const size_t count = s.entries.size();
    for (size_t i = 0; i < count && i < s.entries.size(); ++i) {
        // A copy of the pointer keeps the entry alive while its step runs, even if that step grows
        // or clears the list.
        const auto entry = s.entries[i];
        if (entry->done) continue;
        if (OwnerGone(*entry)) {
            entry->done = true;
            continue;
        }
        // Called in place: a job keeps its state (a timer's elapsed time) in its closure.
        if (!entry->step || !entry->step()) entry->done = true;
        // A step can reset the runtime; the rest of the pass then belongs to the old run and is
        // dropped.
        if (Runtime::Generation() != generation) return;
    }
    std::erase_if(s.entries, [](const std::shared_ptr<Entry>& e) { return e->done; });
}

}  // namespace

std::shared_ptr<Entry> Add(std::function<bool()> step) {
    auto& s = S();
    if (s.generation != Runtime::Generation()) {
        s.generation = Runtime::Generation();
        Runtime::AddSystem(FramePhase::PostUpdate, kSystemOrder, [] { Update(); });
    }
    auto entry = std::make_shared<Entry>();
    entry->step = std::move(step);
    s.entries.push_back(entry);
    return entry;
}

}  // namespace reactive_detail

void Subscription::Dispose() {
    if (entry_) entry_->done = true;
}

bool Subscription::IsDisposed() const { return !entry_ || entry_->done; }

Subscription& Subscription::AddTo(const Object* owner) {
    if (entry_ && owner) {
        entry_->hasOwner = true;
        entry_->owner = owner;
        entry_->ownerLife = owner->LifeToken();
    }
    return *this;
}

Subscription Reactive::Timer(double dueSeconds, std::function<void(int64_t)> onNext, std::function<void()> onCompleted,
                             bool ignoreTimeScale) {
    // Counted from the frame after this one, so the timer lasts at least its full time.
    const int createdFrame = Time::frameCount();
    auto entry = reactive_detail::Add(nullptr);
    // The entry owns the closure, so a shared pointer captured here would form a cycle and never
    // be freed.
    std::weak_ptr<reactive_detail::Entry> weak = entry;
    double elapsed = 0;
    entry->step = [=]() mutable {
        if (Time::frameCount() == createdFrame) return true;
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The small tolerance absorbs rounding in the summed frame times. With 0.05 due and frames
        // of 0.02, the sums are 0.02, 0.04 and 0.06, so the third counted frame fires.
        if (elapsed < dueSeconds - 1e-5) return true;
        if (onNext) onNext(0);
        const auto self = weak.lock();
        if (!self || self->done) return false;  // disposed by its own tick
        if (onCompleted) onCompleted();
        return false;
    };
    return Subscription(entry);
}

}  // namespace engine
