#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>

#include "services/cloud/WebSockets.h"

namespace Ovyn::Cloud {

/// What the cloud grants, whatever its clients send. Allowances that belong to an address or a user outlive the
/// connections, so that reconnecting does not refill them.
struct Limits {
    SocketLimits Sockets;
    /// Requests of all the connections of one address; a sign-in costs 20, a write 4, a read 1. Beyond it the
    /// connection is dropped.
    double RequestsPerSecond = 40;
    double RequestBurst = 400;
    /// Accounts that one address makes (anonymous ones included); beyond it, making one is refused.
    double AccountsPerHour = 30;
    double AccountBurst = 10;
    /// Public chat messages that one user posts; beyond it, posting is refused.
    double ChatMessagesPerMinute = 12;
    double ChatBurst = 10;
    /// The public chat keeps that many of the newest messages.
    int ChatHistory = 10'000;
    /// Threads that hash passwords, beside the one that answers requests.
    int PasswordHashers = 2;
    /// Passwords waiting for a hasher; beyond it, signing in with one is refused until the queue shortens.
    int QueuedPasswords = 64;
};

/// An allowance that refills at a steady rate, up to a burst. What would overdraw it is refused and costs nothing.
class Quota {
public:
    Quota(double perSecond, double burst) : perSecond(perSecond), burst(burst), left(burst) {}

    bool Take(double amount, double now) {
        left = LeftAt(now);
        refilledAt = std::max(refilledAt, now);
        if (left < amount) return false;
        left -= amount;
        return true;
    }

    bool IsFull(double now) const { return LeftAt(now) >= burst; }

private:
    double LeftAt(double now) const { return std::min(burst, left + std::max(0.0, now - refilledAt) * perSecond); }

    double perSecond;
    double burst;
    double left;
    double refilledAt = 0;
};

/// One quota for each key, such as an address or a user. A quota that has refilled is forgotten, so the table holds
/// only those that somebody has been using lately.
class Quotas {
public:
    Quotas(double perSecond, double burst) : perSecond(perSecond), burst(burst) {}

    bool Take(const std::string& key, double amount, double now) {
        if (quotas.size() >= 2 * prunedSize) Prune(now);
        return quotas.try_emplace(key, perSecond, burst).first->second.Take(amount, now);
    }

private:
    static constexpr std::size_t kSmallestPrune = 64;

    void Prune(double now) {
        std::erase_if(quotas, [now](auto& entry) { return entry.second.IsFull(now); });
        prunedSize = std::max(kSmallestPrune, quotas.size());
    }

    double perSecond;
    double burst;
    std::unordered_map<std::string, Quota> quotas;
    std::size_t prunedSize = kSmallestPrune;
};

}  // namespace Ovyn::Cloud
