#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

namespace Ovyn::Cloud {

/// Lets a line about one key (an address) be logged at first and then once a minute, so that a client which comes
/// back to be turned away again and again cannot fill the log.
class LogLimit {
public:
    /// How many lines about the key were held back since the last one; none when this one is to be held back too.
    std::optional<int> Allows(const std::string& key, double now) {
        if (lines.size() >= 2 * prunedSize) Prune(now);
        const auto [line, isFirst] = lines.try_emplace(key, Line{now, 0});
        if (isFirst) return 0;
        if (now - line->second.LoggedAt < kInterval) {
            ++line->second.HeldBack;
            return std::nullopt;
        }
        return std::exchange(line->second, {now, 0}).HeldBack;
    }

private:
    static constexpr double kInterval = 60;  // s
    static constexpr std::size_t kSmallestPrune = 64;

    struct Line {
        double LoggedAt;
        int HeldBack;
    };

    // A key whose interval is over and that held nothing back would be logged at once anyway.
    void Prune(double now) {
        std::erase_if(lines, [now](const auto& entry) {
            return entry.second.HeldBack == 0 && now - entry.second.LoggedAt >= kInterval;
        });
        prunedSize = std::max(kSmallestPrune, lines.size());
    }

    std::unordered_map<std::string, Line> lines;
    std::size_t prunedSize = kSmallestPrune;
};

/// The end of a line that says how many like it were held back.
inline std::string HeldBack(int count) {
    return count == 0 ? "" : " (and " + std::to_string(count) + " more in the last minute)";
}

}  // namespace Ovyn::Cloud
