/*
 * Sends each message to the installed sink, or to standard error if there is none, under one lock.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <utility>

namespace Ovyn::Log {
namespace {

// Recursive, so a sink may itself log on the same thread without deadlocking.
std::recursive_mutex mutex;
Sink currentSink;

}  // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (currentSink) return currentSink(level, message);
    constexpr const char* kNames[] = {"info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", kNames[static_cast<int>(level)], message).c_str(), stderr);
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace Ovyn::Log
