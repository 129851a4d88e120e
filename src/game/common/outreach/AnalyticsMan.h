#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Ovyn {

/// Reports what the player does. Names are lower snake case, and those of buttons end in "_bttn".
/// Every event goes to the engine's analytics, and to the app's while the online services are ready.
class AnalyticsMan {
public:
    using AnyValue = std::variant<std::monostate, std::int32_t, std::int64_t, double, float, bool, std::string>;

    struct Parameter {
        std::string Key;
        AnyValue Value;
    };

    /// Set by the online services, which stand above this library.
    static inline std::function<bool()> AreOnlineServicesReady;

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string parameterName, AnyValue value);
    /// The keys must be distinct.
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
};

}  // namespace Ovyn
