#include "services/relay/server/Server.h"

#include <thread>

#include "engine/core/Log.h"

namespace Ovyn::Relay {
namespace {

using namespace std::chrono_literals;

constexpr int kSpareConnections = 16;  // so that a full server can still say that it is full
constexpr auto kIdleWait = 20ms;
constexpr auto kShortestRound = 1ms;  // a round walks over every peer, so a busy server lets packets gather

}  // namespace

std::unique_ptr<Server> Server::Listen(const Address& address, ServerOptions options) {
    auto socket = Socket::Listen(address, {.MaxPeers = options.Capacity.MaxClients + kSpareConnections,
                                           .MaxPacketBytes = Limits::kClientPacketBytes,
                                           .SilenceTimeout = options.SilenceTimeout});
    if (!socket) return nullptr;
    return std::unique_ptr<Server>(new Server(std::move(socket), std::move(options)));
}

Server::Server(std::unique_ptr<Socket> socket, ServerOptions options)
    : options(std::move(options)), socket(std::move(socket)), hub(this->options.Capacity) {}

Server::~Server() {
    socket->CloseAll(DisconnectCause::ServerStopped);
}

void Server::Serve(std::chrono::milliseconds wait) {
    const std::vector<SocketEvent> events = socket->Poll(wait);
    const double now = options.Now();
    for (const SocketEvent& event : events) {
        switch (event.What) {
            case SocketEvent::Kind::Connected: hub.Connect(event.Peer, now); break;
            case SocketEvent::Kind::Packet: hub.Receive(event.Peer, event.Packet, now); break;
            case SocketEvent::Kind::Disconnected: hub.Disconnect(event.Peer, event.Cause, now); break;
        }
    }
    hub.Tick(now);
    Carry(hub.TakeOutbox());
}

void Server::ServeUntil(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const auto started = std::chrono::steady_clock::now();
        Serve(kIdleWait);
        std::this_thread::sleep_until(started + kShortestRound);
    }
}

void Server::Carry(const Outbox& outbox) {
    for (const Outbox::Packet& packet : outbox.Packets) socket->Send(packet.Receivers, packet.Bytes, packet.How);
    for (const Outbox::Drop& drop : outbox.Drops) {
        Log::Warning("[Relay] Dropped client {}: {} ({}).", drop.Peer, drop.Reason, NameOf(drop.Cause));
        socket->Close(drop.Peer, drop.Cause);
    }
    socket->Flush();
}

}  // namespace Ovyn::Relay
