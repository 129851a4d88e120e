/*
 * Schedules coroutines. Begin enters a flow in a shared list, and the flow runs until a wait
 * stores a WaitPoint and perhaps a condition in it; ResumeFlows walks the list for one such point
 * and resumes the flows whose condition holds. A flow that finishes resumes its waiters directly.
 * Ended flows keep their place in the list until SweepFlows frees their frames and erases them.
 */
#include "engine/scene/Task.h"

#include "engine/scene/Time.h"

namespace Ovyn {
namespace Detail {
namespace {

/// Every coroutine that still has its frame, oldest first.
std::vector<std::shared_ptr<Flow>> flows;

void FreeFrame(Flow& flow) {
    // A running coroutine cannot be destroyed from within, so its frame is left for a later sweep.
    if (flow.IsExecuting || !flow.Frame) return;
    // The promise inside the frame holds a reference to the flow, perhaps the last one.
    const auto keepAlive = flow.shared_from_this();
    flow.IsReady = nullptr;
    // Cleared before the destruction, so that a destructor in the frame that calls Stop does not
    // destroy it twice.
    std::exchange(flow.Frame, nullptr).destroy();
}

bool CanResume(const Flow& flow) {
    return flow.Frame && !flow.IsExecuting && !flow.HasEnded();
}

}  // namespace

// RethrowError empties Error, so an error still stored here was taken by nobody.
Flow::~Flow() {
    Guarded(Owner.Find(), [this] { RethrowError(); });
}

void Flow::Begin(std::coroutine_handle<> coroutine, const Object* by, bool isRoutine) {
    Frame = coroutine;
    if (by) Owner = by->Id();
    EndsOnDeactivation = isRoutine;
    IsExecuting = true;
    flows.push_back(shared_from_this());
}

void Flow::Suspend(WaitPoint at, std::function<bool()> until) {
    Point = at;
    IsReady = std::move(until);
    Awaited = nullptr;
    IsExecuting = false;
}

// A flow that finishes resumes its waiters at once; one that is stopped is noticed in the next pass.
void Flow::SuspendUntilEnd(Flow& other) {
    Suspend(WaitPoint::Frame, [&other] { return other.HasEnded(); });
    Awaited = &other;
    other.Waiters.push_back(weak_from_this());
}

void Flow::Resume() {
    IsExecuting = true;
    // Cleared before resuming, because the coroutine stores its next condition here before
    // resume() returns.
    IsReady = nullptr;
    Frame.resume();
}

void Flow::Finish() {
    const auto keepAlive = shared_from_this();
    // The coroutine does not suspend at its end and frees its own frame, so the handle must be
    // gone before Stop or a sweep could use it.
    Frame = nullptr;
    IsExecuting = false;
    IsEnded = true;
    // A routine's handle is often kept but seldom awaited, so its error must not wait for the handle to go.
    if (EndsOnDeactivation && Waiters.empty()) Guarded(Owner.Find(), [this] { RethrowError(); });
    for (const auto& weak : std::exchange(Waiters, {})) {
        const auto waiter = weak.lock();
        // Since it registered, the waiter may have been stopped or have gone on to another wait.
        if (waiter && waiter->Awaited == this && CanResume(*waiter)) waiter->Resume();
    }
}

void Flow::Stop() {
    IsEnded = true;
    FreeFrame(*this);
}

void Flow::RethrowError() {
    if (Error) std::rethrow_exception(std::exchange(Error, nullptr));
}

void ResumeFlows(WaitPoint point) {
    // Flows begun during the pass wait for the next one.
    for (size_t i = 0, count = flows.size(); i < std::min(count, flows.size()); ++i) {
        if (flows[i]->Point != point || !CanResume(*flows[i])) continue;
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the flow alive while flows grows
        const auto flow = flows[i];
        try {
            if (!flow->IsReady || flow->IsReady()) flow->Resume();
        } catch (const std::exception& error) {
            LogEscaped(flow->Owner.Find(), error);
            flow->Stop();
        }
    }
}

void SweepFlows() {
    for (size_t i = 0; i < flows.size(); ++i) {
        if (flows[i]->HasEnded()) flows[i]->Stop();
    }
    std::erase_if(flows, [](const auto& flow) { return !flow->Frame; });
}

void StopAllFlows() {
    // Destroying a frame runs destructors that may begin new flows, so this repeats until the list
    // stays empty.
    while (!flows.empty()) {
        for (const auto& flow : std::exchange(flows, {})) flow->Stop();
    }
}

}  // namespace Detail

namespace {

Detail::Wait UntilClockPasses(const double& clock, float seconds) {
    constexpr double kRounding = 1e-5;  // s: sixty frames of 1/60 s must count as a second
    return {.Until = [&clock, end = clock + seconds - kRounding, frame = Time::Frame()] {
        // The frame check makes even a wait of zero seconds last until the next frame.
        return clock >= end && Time::Frame() > frame;
    }};
}

}  // namespace

Detail::Wait NextFrame() {
    return {.Until = [frame = Time::Frame()] { return Time::Frame() > frame; }};
}

Detail::Wait EndOfFrame() {
    return {Detail::WaitPoint::EndOfFrame};
}

Detail::Wait NextPhysicsStep() {
    return {Detail::WaitPoint::PhysicsStep};
}

Detail::Wait Seconds(float seconds) {
    return UntilClockPasses(Time::Detail::clock.Now, seconds);
}

Detail::Wait UnscaledSeconds(float seconds) {
    return UntilClockPasses(Time::Detail::clock.UnscaledNow, seconds);
}

Detail::Wait Until(std::function<bool()> condition) {
    // Tested before the move empties it. If it holds, the coroutine goes on without suspending.
    const bool holds = condition();
    return {.Until = std::move(condition), .IsOver = holds};
}

Task<> After(const Object& owner, float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    Guarded(&owner, action);
}

Task<> Every(const Object& owner, float firstDelay, float interval, std::function<void()> action) {
    for (float delay = firstDelay;; delay = interval) {
        // Each delay counts from the frame of the last call, so lateness adds up: an interval of 1
        // s with frames of 0.3 s calls at 1.2 s, then at 2.4 s.
        co_await Seconds(delay);
        Guarded(&owner, action);
    }
}

void StopRoutines(const Object& owner) {
    for (size_t i = 0; i < Detail::flows.size(); ++i) {
        Detail::Flow& flow = *Detail::flows[i];
        if (flow.EndsOnDeactivation && flow.Owner == owner.Id()) flow.Stop();
    }
}

}  // namespace Ovyn
