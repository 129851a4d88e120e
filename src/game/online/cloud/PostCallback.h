#pragma once

#include <functional>

#include "engine/scene/MainThread.h"

namespace Ovyn::Cloud {

/// Queues a callback, which may be empty, with its arguments.
template <class Callback, class... Arguments>
void PostCallback(const Callback& callback, Arguments... arguments) {
    if (callback) MainThread::Post(std::bind_front(callback, std::move(arguments)...));
}

}  // namespace Ovyn::Cloud
