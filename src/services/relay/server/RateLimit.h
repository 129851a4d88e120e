#pragma once

#include <algorithm>

namespace Ovyn::Relay {

/// An allowance that refills at a steady rate, up to a burst.
class RateLimit {
public:
    RateLimit(double perSecond, double burst) : perSecond(perSecond), burst(burst), left(burst) {}

    /// False once the allowance is overdrawn.
    bool Spend(double amount, double now) {
        left = std::min(burst, left + (now - refilledAt) * perSecond) - amount;
        refilledAt = now;
        return left >= 0;
    }

private:
    double perSecond;
    double burst;
    double left;
    double refilledAt = 0;
};

}  // namespace Ovyn::Relay
