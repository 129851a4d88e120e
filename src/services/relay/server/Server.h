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
    void ServeUntil(const std::stop_token& stop);

    std::uint16_t Port() const { return socket->Port(); }

private:
    Server(std::unique_ptr<Socket> socket, ServerOptions options);

    void Carry(const Outbox& outbox);

    ServerOptions options;
    std::unique_ptr<Socket> socket;
    Hub hub;
};

}  // namespace Ovyn::Relay
