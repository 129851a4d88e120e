#pragma once

#include <stdexcept>
#include <string_view>

#include "services/relay/Protocol.h"

namespace Ovyn::Relay {

/// Thrown, before anything has changed, by a message that no honest client sends. The hub drops its sender.
struct Violation : std::runtime_error {
    Violation(DisconnectCause cause, const char* reason) : std::runtime_error(reason), Cause(cause) {}

    DisconnectCause Cause;
};

inline void RequireWellFormed(bool condition, const char* reason) {
    if (!condition) throw Violation(DisconnectCause::ProtocolError, reason);
}

inline void RequireWithinLimit(bool condition, const char* reason) {
    if (!condition) throw Violation(DisconnectCause::OperationLimit, reason);
}

inline void RequireShortName(std::string_view name) {
    RequireWithinLimit(name.size() <= Limits::kNameBytes, "a name is too long");
}

}  // namespace Ovyn::Relay
