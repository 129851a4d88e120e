#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace Ovyn {
namespace Detail {

enum class WaitPoint { Frame, PhysicsStep, EndOfFrame };

/// The state of one coroutine, shared by its frame, its handles and the scheduler.
struct Flow : std::enable_shared_from_this<Flow> {
    ~Flow();

    void Begin(std::coroutine_handle<> coroutine, const Object* by, bool isRoutine);
    void Suspend(WaitPoint at, std::function<bool()> until);
    void SuspendUntilEnd(Flow& other);
    void Resume();
    void Finish();
    void Stop();
    bool HasEnded() const { return IsEnded || (Owner != ObjectId() && !Owner.Find()); }
    void RethrowError();

    std::coroutine_handle<> Frame;
    ObjectId Owner;
    bool EndsOnDeactivation = false;
    bool IsExecuting = false;
    bool IsEnded = false;
    WaitPoint Point = WaitPoint::Frame;
    std::function<bool()> IsReady;
    const Flow* Awaited = nullptr;
    std::vector<std::weak_ptr<Flow>> Waiters;
    std::exception_ptr Error;
};

template <class T>
struct FlowOf : Flow {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Result;
};

template <class T>
struct PromiseResult {
    std::shared_ptr<FlowOf<T>> State = std::make_shared<FlowOf<T>>();
    void return_value(T value) { State->Result = std::move(value); }
};

template <>
struct PromiseResult<void> {
    std::shared_ptr<FlowOf<void>> State = std::make_shared<FlowOf<void>>();
    void return_void() { State->Result.emplace(); }
};

template <class Handle, class T, bool kIsRoutine>
struct Promise : PromiseResult<T> {
    Promise() = default;

    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>) owner = &first;
    }

    Handle get_return_object() {
        this->State->Begin(std::coroutine_handle<Promise>::from_promise(*this), owner, kIsRoutine);
        return Handle(this->State);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { this->State->Error = std::current_exception(); }

    std::suspend_never final_suspend() noexcept {
        this->State->Finish();
        return {};
    }

private:
    const Object* owner = nullptr;
};

/// What a coroutine awaits to be resumed at a point of the frame, once a condition holds.
struct Wait {
    WaitPoint Point = WaitPoint::Frame;
    std::function<bool()> Until;
    bool IsOver = false;

    bool await_ready() const { return IsOver; }
    void await_resume() const {}

    template <class P>
    void await_suspend(std::coroutine_handle<P> coroutine) {
        coroutine.promise().State->Suspend(Point, std::move(Until));
    }
};

}  // namespace Detail

/// An asynchronous flow. Calling it starts it: it runs up to its first wait and then goes on by itself, whether or
/// not the handle is kept. A member function's flow ends with its object, as does one whose first parameter is an
/// `Object&`. Take other parameters by value, and never write one as a lambda with captures.
///
/// Awaiting a task gives its result or throws its exception; if it was stopped or ended with its owner, `T{}`.
/// An exception that nobody awaits is logged.
template <class T = void>
class Task {
public:
    using promise_type = Detail::Promise<Task, T, false>;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::FlowOf<T>> state) : state(std::move(state)) {}

    bool IsRunning() const { return state && !state->HasEnded(); }
    /// Whether it ran to its end, without being stopped or failing.
    bool IsCompleted() const { return state && state->Result.has_value(); }

    void Stop() {
        if (state) state->Stop();
    }

    /// What awaiting it gives once it has ended.
    T Result() const {
        if (!state) return T();
        state->RethrowError();
        if constexpr (!std::is_void_v<T>) {
            if (const auto& result = state->Result) return *result;
            return T{};
        }
    }

    bool await_ready() const { return !IsRunning(); }
    T await_resume() const { return Result(); }

    template <class P>
    void await_suspend(std::coroutine_handle<P> coroutine) const {
        coroutine.promise().State->SuspendUntilEnd(*state);
    }

private:
    std::shared_ptr<Detail::FlowOf<T>> state;
};

/// A component's flow that also ends when its object is deactivated.
class Routine : public Task<> {
public:
    using promise_type = Detail::Promise<Routine, void, true>;
    using Task::Task;
};

/// Turns a callback into something to await. Copies share the one task.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    /// Only the first call counts.
    template <class... Value>
    void Complete(Value&&... value) const {
        if (state->IsEnded) return;
        state->Result.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

private:
    std::shared_ptr<Detail::FlowOf<T>> state = std::make_shared<Detail::FlowOf<T>>();
};

[[nodiscard]] Detail::Wait NextFrame();
[[nodiscard]] Detail::Wait EndOfFrame();
[[nodiscard]] Detail::Wait NextPhysicsStep();
[[nodiscard]] Detail::Wait Seconds(float seconds);
/// Whatever the time scale.
[[nodiscard]] Detail::Wait UnscaledSeconds(float seconds);
/// Tested at once, and then every frame.
[[nodiscard]] Detail::Wait Until(std::function<bool()> condition);

/// Timers. They end with their owner, or by `Stop`, and go on while its object is inactive.
Task<> After(const Object& owner, float seconds, std::function<void()> action);
Task<> Every(const Object& owner, float firstDelay, float interval, std::function<void()> action);

/// Stops the owner's routines, but not its tasks and timers.
void StopRoutines(const Object& owner);

namespace Detail {

void ResumeFlows(WaitPoint point);
/// Frees the frames of the flows that have ended.
void SweepFlows();
void StopAllFlows();

}  // namespace Detail
}  // namespace Ovyn
