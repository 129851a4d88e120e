#pragma once

#include <memory>
#include <string>

namespace Ovyn {

enum class Reachability { None, CarrierData, LocalNetwork };

/// The kind of network that could carry a packet to the address. Loopback needs none, so it is always reachable.
Reachability ReachabilityOf(const std::string& address);

/// One round trip to "host" or "host:port": an ICMP echo where the system allows it and no port is named, else a TCP
/// connect, which a refusal answers as well as an acceptance. It never blocks and has no time-out of its own.
class Ping {
public:
    explicit Ping(const std::string& address);
    ~Ping();

    /// True once the host has answered or the attempt has failed.
    bool Poll();

    /// The round trip in ms: at least 1 when the host answered, else -1.
    int Milliseconds() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Ovyn
