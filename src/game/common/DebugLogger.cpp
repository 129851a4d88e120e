/*
 * Filters messages by the logger's own level and writes them to the engine's log as one assembled
 * line.
 */
#include "game/common/DebugLogger.h"

#include "engine/core/Log.h"
#include "engine/platform/CallStack.h"

namespace Ovyn::Common {

DebugLogger::DebugLogger(std::string prefix, LoggingLevel logLevel, bool printCallStack)
    : LogLevel(logLevel), Prefix(std::move(prefix)), printCallStack(printCallStack) {}

void DebugLogger::Log(std::string_view message, const Object* context) const {
    if (!IsLoggingOn()) return;
    // Before `::` the name lookup ignores functions, so `Log` means the engine's log here and not
    // this method.
    Log::Write(Log::Level::Info, Line(message, context, PrintCallStack() ? StackOfCaller() : ""));
}

void DebugLogger::LogWarning(std::string_view message, const Object* context) const {
    if (!ForceEnabled && LogLevel < LoggingLevel::Full) return;
    Log::Write(Log::Level::Warning, Line(message, context, PrintCallStack() ? StackOfCaller() : ""));
}

void DebugLogger::LogError(std::string_view message, const Object* context) const {
    // Errors pass at every level and ask for the call stack regardless of the settings.
    Log::Write(Log::Level::Error, Line(message, context, StackOfCaller()));
}

std::string DebugLogger::Line(std::string_view message, const Object* context, std::string_view callStack) const {
    std::string line = Prefix + std::string(message);
    // A message "x" with prefix "[A] " and a context named "Car" gives "[A] x (Car)".
    if (context) line += fmt::format(" ({})", context->LogName());
    if (!callStack.empty()) line += fmt::format("\n\n{}", callStack);
    return line;
}

}  // namespace Ovyn::Common
