#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <thread>

namespace Ovyn {

struct LinkQuality {
    std::chrono::milliseconds Delay{150};  ///< Each way.
    std::chrono::milliseconds Jitter{40};  ///< Added or taken off, which reorders.
    double Loss = 0.2;                     ///< Each way.
};

/// Stands between one UDP client and a server on loopback, and mistreats their datagrams.
class LossyProxy {
public:
    LossyProxy(std::uint16_t serverPort, const LinkQuality& quality = {});
    ~LossyProxy();

    /// What the client connects to.
    std::string Address() const;
    /// Loses the client's next datagrams, whatever the quality says.
    void LoseFromClient(int count) { clientLosses = count; }

private:
    using Steady = std::chrono::steady_clock;

    struct Datagram {
        sockaddr_in To;
        std::string Bytes;
    };

    void TakeDatagram();
    void ReleaseDueDatagrams();

    LinkQuality quality;
    int socket;
    sockaddr_in server;
    sockaddr_in client{};
    std::mt19937 random{1};
    std::atomic<int> clientLosses = 0;
    std::multimap<Steady::time_point, Datagram> underWay;
    std::jthread carrier;
};

}  // namespace Ovyn
