#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Ovyn {

/// Takes over the engine log: keeps its last lines, and the first error that the script did not allow.
class PilotLog {
public:
    PilotLog();
    ~PilotLog();
    PilotLog(const PilotLog&) = delete;

    void Allow(std::string text);
    /// Throws ScriptFailure once there has been an error that was not allowed.
    void FailOnError();
    void PrintLastLines();

private:
    void Add(Log::Level level, std::string_view message);

    std::mutex mutex;
    std::deque<std::string> lastLines;
    std::vector<std::string> allowed;
    std::optional<std::string> firstError;
    Log::Sink previous;
};

}  // namespace Ovyn
