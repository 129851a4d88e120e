#include "services/relay/client/Link.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace Ovyn::Relay {
namespace {

using Steady = std::chrono::steady_clock;

constexpr auto kKeepAlivePeriod = std::chrono::milliseconds(100);
constexpr auto kLeavingPatience = std::chrono::seconds(1);  // two or three tries on a slow link

/// A thread of its own looks up the server's name and then answers the server whenever the game does not.
class UdpLink final : public Link {
public:
    UdpLink(std::string_view address, const LinkOptions& options)
        : options(options), keeper([this, server = Address::Parse(address)](const std::stop_token& stop) {
              Open(server);
              KeepAlive(stop);
          }) {}

    void Send(std::string_view packet, Delivery delivery) override {
        const std::scoped_lock lock(mutex);
        if (!socket || socket->Send({&server, 1}, packet, delivery).empty()) return;
        // The socket has closed a connection that could not take the packet.
        arrived.push_back(
            {.What = SocketEvent::Kind::Disconnected, .Peer = server, .Cause = DisconnectCause::OperationLimit});
    }

    std::vector<SocketEvent> Poll() override {
        const std::scoped_lock lock(mutex);
        polledAt = Steady::now();
        Gather();
        return std::exchange(arrived, {});
    }

    void Flush() override {
        const std::scoped_lock lock(mutex);
        if (socket) socket->Flush();
    }

    /// Unless the server hears of it, the other players see this one for as long as the server waits on silence.
    void Close(DisconnectCause cause) override {
        const std::scoped_lock lock(mutex);
        if (!socket) return;
        socket->Flush();  // What was sent before still goes out once.
        socket->Leave(server, cause, kLeavingPatience);
    }

    Traffic Totals() const override {
        const std::scoped_lock lock(mutex);
        return socket ? socket->Totals() : Traffic{};
    }

private:
    void Open(const std::optional<Address>& address) {
        auto opened = address ? Socket::Toward(*address, {.SilenceTimeout = options.DisconnectTimeout,
                                                          .LocalHost = options.LocalHost})
                              : nullptr;
        const std::scoped_lock lock(mutex);
        if (!opened) {
            const auto cause = address ? DisconnectCause::DnsFailure : DisconnectCause::InvalidAddress;
            arrived.push_back({.What = SocketEvent::Kind::Disconnected, .Cause = cause});
            return;
        }
        socket = std::move(opened);
        server = socket->Connect();
    }

    void KeepAlive(const std::stop_token& stop) {
        std::condition_variable_any pause;
        std::unique_lock lock(mutex);
        while (!pause.wait_for(lock, stop, kKeepAlivePeriod, [&stop] { return stop.stop_requested(); })) {
            const auto neglectedFor = Steady::now() - polledAt;
            if (neglectedFor > kKeepAlivePeriod && neglectedFor < options.BackgroundKeepAlive) Gather();
        }
    }

    void Gather() {
        if (!socket) return;
        for (SocketEvent& event : socket->Poll()) arrived.push_back(std::move(event));
    }

    const LinkOptions options;
    mutable std::mutex mutex;
    std::unique_ptr<Socket> socket;
    PeerId server = 0;
    std::vector<SocketEvent> arrived;
    Steady::time_point polledAt = Steady::now();
    std::jthread keeper;  ///< Last, so that it starts after and ends before everything it uses.
};

}  // namespace

std::unique_ptr<Link> Dial(std::string_view address, const LinkOptions& options) {
    return std::make_unique<UdpLink>(address, options);
}

}  // namespace Ovyn::Relay
