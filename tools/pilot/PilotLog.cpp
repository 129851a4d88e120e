/*
 * Listens to the engine log and records errors instead of throwing at once, so that the failure
 * surfaces in the caller of FailOnError; the mutex guards what both sides share.
 */
#include "pilot/PilotLog.h"

#include "pilot/Script.h"

namespace Ovyn {
namespace {

constexpr size_t kKeptLines = 25;

}  // namespace

// The previous sink is declared last, so the other members are ready before Add can be called.
PilotLog::PilotLog() : previous(Log::SetSink(std::bind_front(&PilotLog::Add, this))) {}

PilotLog::~PilotLog() {
    Log::SetSink(previous);
}

void PilotLog::Allow(std::string text) {
    const std::scoped_lock lock(mutex);
    allowed.push_back(std::move(text));
}

void PilotLog::FailOnError() {
    const std::scoped_lock lock(mutex);
    if (firstError) throw ScriptFailure("the game logged an error: " + *firstError);
}

void PilotLog::PrintLastLines() {
    const std::scoped_lock lock(mutex);
    for (const std::string& line : lastLines) fmt::print(stderr, "  log: {}\n", line);
}

void PilotLog::Add(Log::Level level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    lastLines.emplace_back(message.substr(0, message.find('\n')));
    if (lastLines.size() > kKeptLines) lastLines.pop_front();

    const auto isInMessage = [&](const std::string& text) { return message.find(text) != message.npos; };
    // Allowed text is sought in the whole message, though just its first line is kept for
    // printing.
    if (level == Log::Level::Error && !firstError && std::ranges::none_of(allowed, isInMessage)) firstError = message;
}

}  // namespace Ovyn
