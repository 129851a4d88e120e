/*
 * Collects actions under a mutex until Drain runs them on its caller's thread.
 */
#include "engine/scene/MainThread.h"

#include <mutex>

#include "engine/core/Object.h"

namespace Ovyn::MainThread {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(queue, {});
}

}  // namespace

void Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    if (action) queue.push_back(std::move(action));
}

void Drain() {
    // The lock is already released, so an action may call Post; what it posts waits for the next
    // Drain.
    for (const auto& action : TakeAll()) Guarded(nullptr, action);
}

void Clear() {
    TakeAll();
}

}  // namespace Ovyn::MainThread
