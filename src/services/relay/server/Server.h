#pragma once

#include <chrono>
#include <memory>
#include <stop_token>

#include "services/relay/Clock.h"
#include "services/relay/Socket.h"
#include "services/relay/server/Hub.h"

namespace Ovyn::Relay {

struct ServerOptions {
    HubOptions Capacity = {};
    std::chrono::milliseconds SilenceTimeout = std::chrono::seconds(10);
    /// So that one address cannot take every seat; players behind one router share theirs.
    int ConnectionsPerAddress = 8;
    /// What may wait for one client; a client beyond it cannot keep up and is dropped. It holds the greeting of the
    /// largest room that the limits allow (some 13 MiB), with room to spare.
    std::size_t QueuedBytesPerClient = 16 * Limits::kKiB * Limits::kKiB;
    Clock Now = RealTimeClock();
};

/// The relay on a UDP port: carries packets between a socket and a hub.
class Server {
public:
    /// Null when the address cannot be bound.
    static std::unique_ptr<Server> Listen(const Address& address, ServerOptions options = {});

    /// Tells the clients that the server stops.
    ~Server();

    /// Serves what has arrived, waiting up to `wait` for something to.
    void Serve(std::chrono::milliseconds wait = {});
    /// Never throws: a round that fails is logged, and the next one goes on with the rooms as they are.
    void ServeUntil(const std::stop_token& stop);

    std::uint16_t Port() const { return socket->Port(); }

private:
    Server(std::unique_ptr<Socket> socket, ServerOptions options);

    /// Sends what the hub has to send, and drops the clients that cannot take it.
    void Carry(double now);

    ServerOptions options;
    std::unique_ptr<Socket> socket;
    Hub hub;
};

}  // namespace Ovyn::Relay
