#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace Ovyn::Common {

/// A named logger with a level of its own. A line is the prefix, the message and, where asked for, the call stack.
class DebugLogger {
public:
    enum class LoggingLevel { ErrorsOnly, Informational, Full };

    /// Turns every logger fully on.
    static inline bool ForceEnabled = false;

    LoggingLevel LogLevel;
    std::string Prefix;

    DebugLogger(std::string prefix, LoggingLevel logLevel, bool printCallStack);

    bool PrintCallStack() const { return ForceEnabled || printCallStack || LogLevel == LoggingLevel::Full; }
    bool IsLoggingOn() const { return ForceEnabled || LogLevel > LoggingLevel::ErrorsOnly; }

    /// `context` is the object that the line is about.
    void Log(std::string_view message, const Object* context = nullptr) const;
    void LogWarning(std::string_view message, const Object* context = nullptr) const;
    void LogError(std::string_view message, const Object* context = nullptr) const;

private:
    std::string Line(std::string_view message, const Object* context, std::string_view callStack) const;

    bool printCallStack;
};

}  // namespace Ovyn::Common
