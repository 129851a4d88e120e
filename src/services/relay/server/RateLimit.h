#pragma once

#include <algorithm>

namespace Ovyn::Relay {

/// An allowance that refills at a steady rate, up to a burst.
class RateLimit {
public:
    RateLimit(double perSecond, double burst) : perSecond(perSecond), burst(burst), left(burst) {}

    /// False once the allowance is overdrawn.
    bool Spend(double amount, double now) {
        left = LeftAt(now) - amount;
        refilledAt = now;
        return left >= 0;
    }

    /// Whether `amount` could be spent now without overdrawing.
    bool Covers(double amount, double now) const { return LeftAt(now) >= amount; }

private:
    double LeftAt(double now) const { return std::min(burst, left + (now - refilledAt) * perSecond); }

    double perSecond;
    double burst;
    double left;
    double refilledAt = 0;
};

}  // namespace Ovyn::Relay
