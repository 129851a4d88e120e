#pragma once

#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "services/relay/client/Link.h"
#include "services/relay/server/Hub.h"

namespace Ovyn::Relay {

/// A hub and its clients' links without sockets, on a clock that its owner moves. What a link sends is handled at
/// once; the answers wait until their receivers poll.
class MemoryRelay {
public:
    class End final : public Link {
    public:
        End(MemoryRelay& relay, PeerId peer) : relay(relay), peer(peer) {}

        void Send(std::string_view packet, Delivery) override {
            relay.hub.Receive(peer, packet, relay.now);
            relay.Distribute();
        }

        void Close(DisconnectCause cause) override {
            relay.hub.Disconnect(peer, cause, relay.now);
            relay.Distribute();
        }

        std::vector<SocketEvent> Poll() override { return std::exchange(relay.inboxes[peer], {}); }
        void Flush() override {}
        Traffic Totals() const override { return {}; }

    private:
        MemoryRelay& relay;
        PeerId peer;
    };

    explicit MemoryRelay(const HubOptions& options = {}) : hub(options) {}

    /// Each link comes from an address of its own, unless it is given one.
    std::unique_ptr<Link> Dial(std::string from = {}) {
        const PeerId peer = ++lastPeer;
        inboxes[peer].push_back({SocketEvent::Kind::Connected, peer});
        hub.Connect(peer, now, from.empty() ? "link " + std::to_string(peer) : from);
        Distribute();
        return std::make_unique<End>(*this, peer);
    }

    /// Both sides see the connection time out.
    void Cut(PeerId peer) {
        inboxes[peer].push_back({SocketEvent::Kind::Disconnected, peer});
        hub.Disconnect(peer, DisconnectCause::Timeout, now);
        Distribute();
    }

    void Advance(double seconds) {
        now += seconds;
        hub.Tick(now);
        Distribute();
    }

    double Now() const { return now; }
    PeerId LastPeer() const { return lastPeer; }
    /// What `peer` has yet to poll; a test may add to it or reorder it.
    std::vector<SocketEvent>& InboxOf(PeerId peer) { return inboxes[peer]; }

private:
    void Distribute() {
        hub.Continue([](PeerId) { return std::numeric_limits<std::size_t>::max(); });
        const Outbox outbox = hub.TakeOutbox();
        for (const Outbox::Packet& packet : outbox.Packets) {
            for (PeerId peer : packet.Receivers)
                inboxes[peer].push_back({SocketEvent::Kind::Packet, peer, *packet.Bytes});
        }
        for (const Outbox::Drop& drop : outbox.Drops) {
            inboxes[drop.Peer].push_back({SocketEvent::Kind::Disconnected, drop.Peer, {}, drop.Cause});
        }
    }

    Hub hub;
    double now = 0;
    PeerId lastPeer = 0;
    std::map<PeerId, std::vector<SocketEvent>> inboxes;
};

}  // namespace Ovyn::Relay
