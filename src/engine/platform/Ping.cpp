/*
 * Times how long a host takes to answer, and judges from the network interfaces what could carry a
 * packet to it. The constructor splits the address and starts a lookup; Poll then moves the shared
 * State on: resolve, send, read the answer. An echo that cannot be sent gives way to a TCP
 * connect. Only a name lookup runs between calls, so the owner must keep polling until Poll
 * answers true.
 */
#include "engine/platform/Ping.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "engine/platform/Descriptor.h"

namespace Ovyn {
namespace {

using Clock = std::chrono::steady_clock;
using Lookup = std::future<std::optional<sockaddr_in>>;

constexpr const char* kDefaultPort = "53";  // a bare address is taken to be a DNS resolver
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

struct Endpoint {
    std::string host;
    std::string port;
};

Endpoint Split(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos) return {address, ""};
    return {address.substr(0, colon), address.substr(colon + 1)};
}

std::optional<in_addr> NumericAddress(const std::string& host) {
    in_addr address{};
    if (::inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &address) != 1) return std::nullopt;
    return address;
}

bool IsLoopback(const std::string& host) {
    const std::optional<in_addr> address = NumericAddress(host);
    return address && ntohl(address->s_addr) >> 24 == IN_LOOPBACKNET;
}

std::optional<sockaddr_in> Resolve(const Endpoint& endpoint) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_flags = AI_NUMERICSERV;
    const char* port = endpoint.port.empty() ? kDefaultPort : endpoint.port.c_str();
    addrinfo* found = nullptr;
    if (::getaddrinfo(endpoint.host.c_str(), port, &hints, &found) != 0) return std::nullopt;
    // The cast holds because the hints ask for IPv4 alone. The first entry is copied out before
    // the list is freed.
    const sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);
    return address;
}

// Looking up a name can take seconds and cannot be cancelled, so it gets a thread that nobody waits for.
Lookup StartLookup(const Endpoint& endpoint) {
    // The endpoint is captured by value because the detached thread may outlive the caller and the
    // Ping. Dropping this future does not wait for the task, as one from std::async would.
    std::packaged_task resolve([endpoint] { return Resolve(endpoint); });
    Lookup lookup = resolve.get_future();
    if (endpoint.host.empty() || NumericAddress(endpoint.host)) {
        // Run in place, so the future is ready on return and the constructor's own Poll can
        // already send.
        resolve();
    } else {
        std::thread(std::move(resolve)).detach();
    }
    return lookup;
}

int Connect(const Descriptor& socket, const sockaddr_in& address) {
    return ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
}

}  // namespace

Reachability ReachabilityOf(const std::string& address) {
    if (IsLoopback(Split(address).host)) return Reachability::LocalNetwork;

    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return Reachability::None;
    Reachability best = Reachability::None;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (!isUp || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        const std::string_view name = entry->ifa_name;
        const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
        // The maximum relies on the order of the enumerators: with a modem and a wired interface
        // both up, LocalNetwork wins over CarrierData.
        best = std::max(best, isModem ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    ::freeifaddrs(interfaces);
    return best;
}

struct Ping::State {
    bool namesPort = false;
    Lookup lookup;
    Descriptor socket;
    short awaitedEvent = 0;
    Clock::time_point sentAt;
    bool isDone = false;
    int milliseconds = -1;

    void SendWhenResolved() {
        // A zero wait only asks whether the result is there. Taking it below empties the future,
        // so Poll, which checks valid(), does not come here again.
        if (lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        const std::optional<sockaddr_in> address = lookup.get();
        if (!address) return Finish(EHOSTUNREACH);
        sentAt = Clock::now();
        if (namesPort || !SendEcho(*address)) StartConnecting(*address);
    }

    bool SendEcho(const sockaddr_in& address) {
        socket = Descriptor(::socket(AF_INET, SOCK_DGRAM | kSocketFlags, IPPROTO_ICMP));
        awaitedEvent = POLLIN;
        icmphdr echo{};  // the kernel fills in the id and the checksum
        echo.type = ICMP_ECHO;
        // False at any step sends the caller on to TCP, which replaces both this socket and the
        // awaited event.
        return socket && Connect(socket, address) == 0 && ::send(socket.Get(), &echo, sizeof echo, 0) > 0;
    }

    void StartConnecting(const sockaddr_in& address) {
        socket = Descriptor(::socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
        awaitedEvent = POLLOUT;
        const int error = Connect(socket, address);
        // EINPROGRESS is the usual start of a non-blocking connect, whose end ReadAnswer finds.
        // Any other result, 0 included, is already final.
        if (error != EINPROGRESS) Finish(error);
    }

    void ReadAnswer() {
        pollfd request{socket.Get(), awaitedEvent, 0};
        if (::poll(&request, 1, 0) <= 0) return;
        int error = 0;
        socklen_t size = sizeof error;
        ::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
        Finish(error);
    }

    void Finish(int error) {
        isDone = true;
        if (error != 0 && error != ECONNREFUSED) return;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sentAt);
        // 0.4 ms truncates to 0 and is raised to 1. The clock is read when a Poll notices the
        // answer, so rare polling lengthens the figure.
        milliseconds = std::max(1, static_cast<int>(elapsed.count()));
    }
};

Ping::Ping(const std::string& address) : state(std::make_unique<State>()) {
    const Endpoint endpoint = Split(address);
    state->namesPort = !endpoint.port.empty();
    state->lookup = StartLookup(endpoint);
    Poll();
}

Ping::~Ping() = default;

bool Ping::Poll() {
    if (state->lookup.valid()) state->SendWhenResolved();
    if (state->socket && !state->isDone) state->ReadAnswer();
    return state->isDone;
}

int Ping::Milliseconds() const {
    return state->milliseconds;
}

}  // namespace Ovyn
