#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Describe.h"

namespace Ovyn {

/// An instant in UTC. Milliseconds give it the range of any time stamp that a peer may send.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

namespace Common {

/// The time stamp of online data.
struct UDateTime {
    /// Milliseconds since 1970-01-01T00:00:00 UTC.
    std::int64_t Timestamp = NowTimestamp();

    UDateTime() = default;
    explicit UDateTime(std::int64_t timestamp) : Timestamp(timestamp) {}
    UDateTime(DateTime time) : Timestamp(time.time_since_epoch().count()) {}
    operator DateTime() const { return DateTime(std::chrono::milliseconds(Timestamp)); }

    static UDateTime Now() { return {}; }
    static std::int64_t NowTimestamp() {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }

    static void Describe(Description<UDateTime>& type) { OVYN_FIELDS(type, Timestamp); }
};

}  // namespace Common
}  // namespace Ovyn
