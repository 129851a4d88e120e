/*
 * Turns an event into a JSON object with its time, name and any parameters, and appends it to the
 * journal's file. While no data folder is open, events are dropped without a word.
 */
#include "engine/platform/EventJournal.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace Ovyn {
namespace {

constexpr std::uintmax_t kLargestFile = 256 * 1024;

}  // namespace

void EventJournal::Record(std::string_view event, const Json& parameters) const {
    if (DataFolder::Path().empty()) return;
    Json line = Json::Map{{"time", std::time(nullptr)}, {"event", event}};
    if (!parameters.IsNull()) line.Set("parameters", parameters);
    try {
        Files::AppendLine(File(), line.Dump(), kLargestFile);
    } catch (const std::runtime_error& error) {
        Log::Warning("[Analytics] {}", error.what());
    }
}

std::filesystem::path EventJournal::File() const {
    return DataFolder::Path() / FileName;
}

}  // namespace Ovyn
