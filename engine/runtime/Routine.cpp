/*
 * Keeps the list of running coroutines and decides when each one goes on. Start and Adopt put a
 * routine's shared state in the list; a co_await calls Suspend to record the wait, and a frame
 * pass or an ending child calls Resume once it is over. Resume runs the body to its next wait and
 * passes finished or stopped routines to End, which frees the frame and wakes the waiters. Ended
 * entries stay listed until ResumeFrame sweeps them.
 */
#include "engine/runtime/Routine.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

struct SchedulerState {
    std::vector<std::shared_ptr<RoutineState>> active;  // in start order
    bool inEndOfFramePass = false;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

void DestroyFrame(RoutineState& st) {
    if (st.handle) {
        auto h = st.handle;
        // Cleared before destroy, because destructors of the routine's locals may come back to
        // this state and must find no handle.
        st.handle = {};
        h.destroy();
    }
}

bool ChildrenOver(const RoutineState& st) {
    return std::all_of(st.waitingFor.begin(), st.waitingFor.end(),
                       [](const std::shared_ptr<RoutineState>& c) { return !c || c->IsOver(); });
}

// A routine that ended (or was stopped) lets the routines waiting for it go on at once.
void WakeWaiters(RoutineState& st) {
    auto waiters = std::move(st.waiters);
    st.waiters.clear();
    for (auto& w : waiters) {
        auto waiter = w.lock();
        if (!waiter || waiter->IsOver()) continue;
        // A routine waiting for All is registered with each unfinished child: with three children,
        // the first two endings find ChildrenOver false and the third resumes it.
        if ((waiter->wait == WaitKind::Child || waiter->wait == WaitKind::All) && ChildrenOver(*waiter))
            RoutineScheduler::Resume(waiter);
    }
}

}  // namespace

// Clearing host makes a second call do nothing, so the host's count drops once per routine.
void RoutineScheduler::Retire(RoutineState& st) {
    if (st.host) {
        --st.host->routineCount_;
        st.host = nullptr;
    }
}

void RoutineScheduler::End(const std::shared_ptr<RoutineState>& st) {
    Retire(*st);
    DestroyFrame(*st);
    st->waitingFor.clear();
    st->condition = nullptr;
    WakeWaiters(*st);
}

void PromiseBase::unhandled_exception() noexcept {
    // A failing routine logs and ends, like a failing frame callback; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("A routine failed with an unknown exception");
    }
    state->finished = true;
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Routine&& routine, Component* host) {
    auto h = routine.Release();
    if (!h) return nullptr;
    auto st = h.promise().state;
    st->handle = h;
    st->host = host;
    // Counted and listed before the first Resume, since the body may end inside it and End takes
    // the count back.
    if (host) ++host->routineCount_;
    S().active.push_back(st);
    Resume(st);
    return st;
}

void RoutineScheduler::Adopt(const std::shared_ptr<RoutineState>& state) { S().active.push_back(state); }

bool RoutineScheduler::Suspend(const std::shared_ptr<RoutineState>& st, WaitRequest request) {
    st->wait = request.kind;
    st->suspendFrame = Time::frameCount();
    st->suspendedAtEndOfFrame = S().inEndOfFramePass;
    st->condition = std::move(request.condition);
    st->waitingFor = std::move(request.children);
    switch (request.kind) {
        // An absolute time: Seconds(2) at time 10 wakes in the first later frame whose time is at
        // least 12.
        case WaitKind::Seconds: st->wakeTime = Time::time() + request.seconds; break;
        case WaitKind::RealSeconds: st->wakeTime = Time::realtimeSinceStartup() + request.seconds; break;
        case WaitKind::Child:
        case WaitKind::All:
            if (ChildrenOver(*st)) {
                st->wait = WaitKind::None;
                st->waitingFor.clear();
                return false;
            }
            for (auto& c : st->waitingFor)
                if (c && !c->IsOver()) c->waiters.push_back(st);
            break;
        default: break;
    }
    return true;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& st) {
    if (st->IsOver() || st->running || !st->handle) return;
    // The old wait is cleared before resuming, because the body's next co_await writes its new
    // wait into the same fields.
    st->wait = WaitKind::None;
    st->condition = nullptr;
    st->waitingFor.clear();
    st->running = true;
    st->handle.resume();
    st->running = false;
    if (st->finished || st->stopped) End(st);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& st) {
    if (!st || st->IsOver()) return;
    st->stopped = true;
    // A routine that stops itself ends when it next suspends.
    if (!st->running) End(st);
}

void RoutineScheduler::StopAll(Component* host) {
    if (!host) return;
    // Iterates a copy, since stopping a routine can resume its waiters, and those may start
    // routines that grow the list.
    const auto snapshot = S().active;
    for (const auto& st : snapshot)
        if (st->host == host) Stop(st);
}

void RoutineScheduler::ResumeFrame() {
    auto& s = S();
    const int frame = Time::frameCount();
    const size_t count = s.active.size();
    for (size_t i = 0; i < count && i < s.active.size(); ++i) {
        auto st = s.active[i];
        // A wait begun in this frame is not tested until the next, so even Seconds(0) skips a
        // frame.
        if (st->IsOver() || st->running || st->suspendFrame >= frame) continue;
        bool ready = false;
        switch (st->wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Seconds: ready = Time::time() >= st->wakeTime; break;
            case WaitKind::RealSeconds: ready = Time::realtimeSinceStartup() >= st->wakeTime; break;
            case WaitKind::Until: ready = !st->condition || st->condition(); break;
            case WaitKind::While: ready = !st->condition || !st->condition(); break;
            case WaitKind::Child:
            case WaitKind::All: ready = ChildrenOver(*st); break;
            default: break;
        }
        // The condition just called may itself have stopped the routine.
        if (ready && !st->IsOver()) Resume(st);
    }
    std::erase_if(s.active, [](const std::shared_ptr<RoutineState>& st) { return st->IsOver(); });
}

void RoutineScheduler::ResumeEndOfFrame() {
    auto& s = S();
    const int frame = Time::frameCount();
    s.inEndOfFramePass = true;
    const size_t count = s.active.size();
    for (size_t i = 0; i < count && i < s.active.size(); ++i) {
        auto st = s.active[i];
        if (st->IsOver() || st->wait != WaitKind::EndOfFrame) continue;
        // A routine resumed in this pass that awaits EndOfFrame again has to wait for the next
        // frame's pass.
        if (st->suspendedAtEndOfFrame && st->suspendFrame == frame) continue;
        Resume(st);
    }
    s.inEndOfFramePass = false;
}

WaitAwaiter All(const std::vector<RoutineHandle>& routines) {
    WaitRequest r = MakeWait(WaitKind::All);
    // An expired handle gives a null entry, which counts as ended; with no live children the
    // caller goes on without suspending.
    for (const auto& h : routines) r.children.push_back(h.state());
    return {std::move(r)};
}

size_t RoutineScheduler::ActiveCount() {
    return static_cast<size_t>(std::count_if(S().active.begin(), S().active.end(),
                                             [](const std::shared_ptr<RoutineState>& st) { return !st->IsOver(); }));
}

void RoutineScheduler::Reset() {
    auto& s = S();
    auto all = std::move(s.active);
    s.active.clear();
    for (auto& st : all) {
        // Marked stopped before its frame is destroyed, so Stop or Resume calls from destructors
        // return early. Waiters are dropped, not woken.
        st->stopped = true;
        Retire(*st);
        st->waiters.clear();
        st->waitingFor.clear();
        DestroyFrame(*st);
    }
    s.inEndOfFramePass = false;
}

}  // namespace engine
