#pragma once

#include <functional>

namespace Ovyn::MainThread {

/// Queues an action from any thread. The queue is drained in order once a frame.
void Post(std::function<void()> action);
/// Runs what was posted before the call.
void Drain();
void Clear();

}  // namespace Ovyn::MainThread
