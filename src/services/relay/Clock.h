#pragma once

#include <chrono>
#include <functional>

namespace Ovyn::Relay {

/// Tells the time in seconds from any fixed start. Servers and clients take one, so that they can run on game time.
using Clock = std::function<double()>;

/// Real time, counted from this call.
inline Clock RealTimeClock() {
    using Steady = std::chrono::steady_clock;
    return [start = Steady::now()] { return std::chrono::duration<double>(Steady::now() - start).count(); };
}

}  // namespace Ovyn::Relay
