#pragma once
// Routines: C++20 coroutines resumed by the frame loop, in place of the engine coroutines the game
// was designed around. A routine runs synchronously up to its first wait, then resumes on later
// frames when its wait is over. Routines started on a component stop when it is disabled or
// destroyed; tasks run on their own and can be awaited for a result.
//
//   engine::Routine Loading() {
//       co_await engine::Until([] { return ready; });   // checked once per frame, resumes later
//       co_await engine::EndOfFrame();
//       co_await engine::Seconds(2);                    // game time
//   }
//   host->StartCoroutine(Loading());
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While, Child, All };

struct RoutineState {
    std::coroutine_handle<> handle;
    Component* host = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    int suspendFrame = -1;
    bool suspendedAtEndOfFrame = false;
    std::function<bool()> condition;
    std::vector<std::shared_ptr<RoutineState>> waitingFor;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool IsOver() const { return finished || stopped; }
};

struct PromiseBase {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    void unhandled_exception() noexcept;
};

// What a routine currently waits for, handed to the scheduler by the awaitables below.
struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
    std::vector<std::shared_ptr<RoutineState>> children;
};

inline WaitRequest MakeWait(WaitKind kind, double seconds = 0, std::function<bool()> condition = {},
                            std::vector<std::shared_ptr<RoutineState>> children = {}) {
    WaitRequest r;
    r.kind = kind;
    r.seconds = seconds;
    r.condition = std::move(condition);
    r.children = std::move(children);
    return r;
}

class Routine;

class RoutineScheduler {
public:
    static std::shared_ptr<RoutineState> Start(Routine&& routine, Component* host);
    static void Adopt(const std::shared_ptr<RoutineState>& state);  // an eagerly started task
    // Records the wait; false when there is nothing to wait for (the routine goes on at once).
    static bool Suspend(const std::shared_ptr<RoutineState>& state, WaitRequest request);
    static void Resume(const std::shared_ptr<RoutineState>& state);
    static void Stop(const std::shared_ptr<RoutineState>& state);
    static void StopAll(Component* host);
    static void ResumeFrame();       // after Update
    static void ResumeEndOfFrame();  // after drawing
    static size_t ActiveCount();
    static void Reset();

private:
    static void End(const std::shared_ptr<RoutineState>& state);
    static void Retire(RoutineState& state);
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { auto s = state_.lock(); return s && !s->IsOver(); }
    bool IsDone() const { return !IsRunning(); }
    void Stop() { if (auto s = state_.lock()) RoutineScheduler::Stop(s); }
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> state_;
};

template <class P>
concept RoutinePromise = std::is_base_of_v<PromiseBase, P>;

// --- waits ---------------------------------------------------------------------------------

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    template <RoutinePromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return RoutineScheduler::Suspend(h.promise().state, std::move(request));
    }
    void await_resume() const noexcept {}
};

// The next frame, after Update.
inline WaitAwaiter NextFrame() { return {MakeWait(WaitKind::NextFrame)}; }
// The end of this frame, after drawing.
inline WaitAwaiter EndOfFrame() { return {MakeWait(WaitKind::EndOfFrame)}; }
// Game time, scaled by the time scale.
inline WaitAwaiter Seconds(double s) { return {MakeWait(WaitKind::Seconds, s)}; }
// Unscaled time.
inline WaitAwaiter RealSeconds(double s) { return {MakeWait(WaitKind::RealSeconds, s)}; }
// An awaited delay of unscaled milliseconds that continues on the main loop.
inline WaitAwaiter Delay(int milliseconds) { return {MakeWait(WaitKind::RealSeconds, milliseconds / 1000.0)}; }
// Tested once per frame from the next frame on; resumes on the frame it holds.
inline WaitAwaiter Until(std::function<bool()> condition) { return {MakeWait(WaitKind::Until, 0, std::move(condition))}; }
inline WaitAwaiter While(std::function<bool()> condition) { return {MakeWait(WaitKind::While, 0, std::move(condition))}; }
// Every one of the routines has ended.
WaitAwaiter All(const std::vector<RoutineHandle>& routines);

// --- routines ------------------------------------------------------------------------------

class Routine {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const noexcept { h.promise().state->finished = true; }
        void await_resume() const noexcept {}
    };
    struct promise_type : PromiseBase {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
    };

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Drop(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Drop(); }

    // Awaiting a routine inside another starts it on the same host and waits for its end.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    void Drop() { if (handle_) handle_.destroy(); handle_ = {}; }
    std::coroutine_handle<promise_type> handle_;
};

struct Routine::Awaiter {
    Routine routine;
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return false; }
    template <RoutinePromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        auto parent = h.promise().state;
        child = RoutineScheduler::Start(std::move(routine), parent->host);
        if (!child) return false;
        return RoutineScheduler::Suspend(parent, MakeWait(WaitKind::Child, 0, {}, {child}));
    }
    void await_resume() const noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this), nullptr}; }

// Waiting for a routine started elsewhere.
struct HandleAwaiter {
    std::shared_ptr<RoutineState> target;
    bool await_ready() const noexcept { return !target || target->IsOver(); }
    template <RoutinePromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return RoutineScheduler::Suspend(h.promise().state, MakeWait(WaitKind::Child, 0, {}, {target}));
    }
    void await_resume() const noexcept {}
};
inline HandleAwaiter operator co_await(const RoutineHandle& handle) { return {handle.state()}; }

// --- tasks ---------------------------------------------------------------------------------

namespace detail {
// Starts a task's body at once: the eager start of an asynchronous method.
struct EagerStart {
    bool await_ready() const noexcept { return false; }
    template <RoutinePromise P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto state = h.promise().state;
        RoutineScheduler::Adopt(state);
        RoutineScheduler::Resume(state);
    }
    void await_resume() const noexcept {}
};
template <class T>
struct TaskReturn : PromiseBase {
    std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
    void return_value(T value) { *result = std::move(value); }
};
template <>
struct TaskReturn<void> : PromiseBase {
    std::shared_ptr<std::optional<bool>> result = std::make_shared<std::optional<bool>>();
    void return_void() { *result = true; }
};
}  // namespace detail

template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        Task get_return_object() {
            auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            this->state->handle = h;
            return Task(this->state, this->result);
        }
        detail::EagerStart initial_suspend() noexcept { return {}; }
        Routine::FinalAwaiter final_suspend() noexcept { return {}; }
    };

    Task() = default;
    bool IsCompleted() const { return !state_ || state_->IsOver(); }
    bool HasResult() const { return result_ && result_->has_value(); }
    // The returned value (a default value when the task failed or was stopped).
    T Result() const {
        if constexpr (std::is_void_v<T>) return;
        else return HasResult() ? **result_ : T{};
    }
    RoutineHandle Handle() const { return RoutineHandle(state_); }

    struct Awaiter {
        Task task;  // shares the task's state, so awaiting a temporary is safe
        bool await_ready() const noexcept { return task.IsCompleted(); }
        template <RoutinePromise P>
        bool await_suspend(std::coroutine_handle<P> h) {
            return RoutineScheduler::Suspend(h.promise().state, MakeWait(WaitKind::Child, 0, {}, {task.state_}));
        }
        T await_resume() const { return task.Result(); }
    };
    Awaiter operator co_await() const { return Awaiter{*this}; }

private:
    using Storage = std::conditional_t<std::is_void_v<T>, bool, T>;
    Task(std::shared_ptr<RoutineState> s, std::shared_ptr<std::optional<Storage>> r)
        : state_(std::move(s)), result_(std::move(r)) {}
    std::shared_ptr<RoutineState> state_;
    std::shared_ptr<std::optional<Storage>> result_;
};

}  // namespace engine
