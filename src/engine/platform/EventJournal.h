#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Json.h"

namespace Ovyn {

/// An analytics service that uploads nothing: it appends one JSON line an event to a bounded file in the data folder.
struct EventJournal {
    std::string_view FileName;

    /// `parameters` is an object, or null for none. A failure is only a warning.
    void Record(std::string_view event, const Json& parameters) const;
    std::filesystem::path File() const;
};

inline constexpr EventJournal kAppAnalytics{"app-analytics.jsonl"};
inline constexpr EventJournal kEngineAnalytics{"engine-analytics.jsonl"};

}  // namespace Ovyn
