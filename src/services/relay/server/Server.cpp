/*
 * Runs the relay on a real socket. Each round polls the socket, hands its events to the hub, lets
 * the hub do its timed work and carries the resulting outbox back to the socket. The hub never
 * touches the network itself, so whatever it queues goes out only through Carry.
 */
#include "services/relay/server/Server.h"

#include <algorithm>
#include <iterator>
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
    // The socket accepts more connections than the hub has places: a capacity of 2000 clients
    // gives 2016.
    auto socket = Socket::Listen(address, {.MaxPeers = options.Capacity.MaxClients + kSpareConnections,
                                           .MaxPacketBytes = Limits::kClientPacketBytes,
                                           .MaxSentPacketBytes = Limits::kServerPacketBytes,
                                           .SilenceTimeout = options.SilenceTimeout,
                                           .PeersPerAddress = options.ConnectionsPerAddress,
                                           .MaxQueuedBytes = options.QueuedBytesPerClient});
    if (!socket) return nullptr;
    return std::unique_ptr<Server>(new Server(std::move(socket), std::move(options)));
}

// The parameter hides the member and has already been moved from when the hub is built, hence
// `this->options`.
Server::Server(std::unique_ptr<Socket> socket, ServerOptions options)
    : options(std::move(options)), socket(std::move(socket)), hub(this->options.Capacity) {}

Server::~Server() {
    socket->CloseAll(DisconnectCause::ServerStopped);
}

void Server::Serve(std::chrono::milliseconds wait) {
    const std::vector<SocketEvent> events = socket->Poll(wait);
    // Read after the poll, so that the time spent waiting counts, and used for the whole round.
    const double now = options.Now();
    for (const SocketEvent& event : events) {
        switch (event.What) {
            case SocketEvent::Kind::Connected: hub.Connect(event.Peer, now, event.From); break;
            case SocketEvent::Kind::Packet: hub.Receive(event.Peer, event.Packet, now); break;
            case SocketEvent::Kind::Disconnected: hub.Disconnect(event.Peer, event.Cause, now); break;
        }
    }
    // Follows the events, so that timed decisions take in what has just arrived.
    hub.Tick(now);
    hub.Continue([this](PeerId peer) { return socket->RoomFor(peer); });
    Carry(now);
}

void Server::ServeUntil(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const auto started = std::chrono::steady_clock::now();
        try {
            Serve(kIdleWait);
        } catch (const std::exception& error) {
            Log::Error("[Relay] A round failed: {}.", error.what());
        }
        // Measured from the start of the round: one that took 0.3 ms sleeps for 0.7 ms more, and
        // one that took 5 ms not at all.
        std::this_thread::sleep_until(started + kShortestRound);
    }
}

void Server::Carry(double now) {
    // Dropping a client that cannot keep up tells its room, which is more to carry.
    for (Outbox outbox = hub.TakeOutbox(); !outbox.Packets.empty() || !outbox.Drops.empty();
         outbox = hub.TakeOutbox()) {
        // Gathered first and disconnected after the loop; what the hub queues in response is
        // picked up by the next pass.
        std::vector<PeerId> overwhelmed;
        for (Outbox::Packet& packet : outbox.Packets) {
            std::ranges::move(socket->Send(packet.Receivers, std::move(packet.Bytes), packet.How),
                              std::back_inserter(overwhelmed));
        }
        for (PeerId peer : overwhelmed) {
            Log::Warning("[Relay] Dropped client {}: it cannot keep up ({}).", peer,
                         NameOf(DisconnectCause::OperationLimit));
            hub.Disconnect(peer, DisconnectCause::OperationLimit, now);
        }
        // Closed after this outbox's packets have been handed over, so those for a dropped client
        // are passed to the socket first.
        for (const Outbox::Drop& drop : outbox.Drops) {
            Log::Warning("[Relay] Dropped client {}: {} ({}).", drop.Peer, drop.Reason, NameOf(drop.Cause));
            socket->Close(drop.Peer, drop.Cause);
        }
    }
    socket->Flush();
}

}  // namespace Ovyn::Relay
