/*
 * Sends each event to the engine's analytics and, when the online services report ready, first to
 * the app's. The shorter overloads funnel into the one that takes a list, which builds a separate
 * table for each receiver. The two visitors decide how a parameter's value is written for its
 * receiver.
 */
#include "game/common/outreach/AnalyticsMan.h"

#include "engine/platform/EventJournal.h"

namespace Ovyn {
namespace {

struct AsGiven {
    Json operator()(std::monostate) const { return {}; }
    Json operator()(const auto& value) const { return value; }
};

/// The app's analytics know integers, 64-bit floats and texts; anything else goes as its text.
struct ForAppAnalytics {
    // These exact overloads win over the generic one below, which passes values through unchanged:
    // 1.5f becomes "1.5" and true becomes "true".
    Json operator()(std::monostate) const { return "null"; }
    Json operator()(float value) const { return fmt::to_string(value); }
    Json operator()(bool value) const { return fmt::to_string(value); }
    Json operator()(const auto& value) const { return value; }
};

template <class Conversion>
Json Table(const std::vector<AnalyticsMan::Parameter>& parameters, Conversion convert) {
    Json table;
    for (const auto& [key, value] : parameters) table.Set(key, std::visit(convert, value));
    return table;
}

}  // namespace

void AnalyticsMan::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void AnalyticsMan::LogEvent(std::string_view name, std::string parameterName, AnyValue value) {
    LogEvent(name, {Parameter{std::move(parameterName), std::move(value)}});
}

void AnalyticsMan::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    // The function is tested before the call because calling an empty std::function throws.
    if (AreOnlineServicesReady && AreOnlineServicesReady()) {
        kAppAnalytics.Record(name, Table(parameters, ForAppAnalytics()));
    }
    kEngineAnalytics.Record(name, Table(parameters, AsGiven()));
}

}  // namespace Ovyn
