#include "services/relay/Socket.h"

#include <enet/enet.h>

#include <array>
#include <unordered_map>
#include <utility>

namespace Ovyn::Relay {
namespace {

constexpr std::size_t kChannels = 1;
constexpr int kServerSocketBufferBytes = 4 << 20;  // a tick of a thousand players arrives at once
constexpr enet_uint32 kConnectTimeoutMs = 10'000;
constexpr enet_uint32 kPingPeriodMs = 700;  // and up to as much again
constexpr enet_uint32 kLongestResendPauseMs = 600;
constexpr enet_uint32 kResendReviewPeriodMs = 100;
constexpr enet_uint32 kLeavingWaitMs = 10;
constexpr std::size_t kAddressTextBytes = 64;

std::optional<ENetAddress> Resolve(const Address& address) {
    static const bool initialized = enet_initialize() == 0;
    ENetAddress resolved{.host = 0, .port = address.Port};
    if (!initialized || enet_address_set_host(&resolved, address.Host.c_str()) != 0) return std::nullopt;
    return resolved;
}

PeerId IdOf(const ENetPeer* peer) {
    return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

void SetTimeout(ENetPeer* peer, enet_uint32 milliseconds) {
    enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, milliseconds, milliseconds);
}

std::size_t BytesIn(ENetList& commands) {
    std::size_t bytes = 0;
    for (ENetListNode* node = enet_list_begin(&commands); node != enet_list_end(&commands); node = node->next) {
        bytes += reinterpret_cast<ENetOutgoingCommand*>(node)->fragmentLength + kQueuedPacketCost;
    }
    return bytes;
}

constexpr std::size_t kFragmentHeaderBytes = 32;

/// What sending a packet adds to a queue; a large one goes in fragments of about a datagram each.
std::size_t CostOf(const ENetPacket* packet, const ENetPeer* peer) {
    const std::size_t fragment = std::max<std::size_t>(peer->mtu, 2 * kFragmentHeaderBytes) - kFragmentHeaderBytes;
    return packet->dataLength + (packet->dataLength / fragment + 1) * kQueuedPacketCost;
}

/// What a peer has yet to acknowledge, or to be sent.
std::size_t QueuedFor(ENetPeer* peer) {
    return BytesIn(peer->sentReliableCommands) + BytesIn(peer->outgoingCommands);
}

void Release(ENetPacket* packet) {
    delete static_cast<std::shared_ptr<const std::string>*>(packet->userData);
}

/// One packet for many receivers. ENet keeps it until the last of them has it.
ENetPacket* PacketOf(std::shared_ptr<const std::string> bytes, enet_uint32 flags) {
    ENetPacket* packet = enet_packet_create(bytes->data(), bytes->size(), flags | ENET_PACKET_FLAG_NO_ALLOCATE);
    if (!packet) throw std::bad_alloc();
    packet->userData = new std::shared_ptr<const std::string>(std::move(bytes));
    packet->freeCallback = Release;
    return packet;
}

enet_uint32 FlagsFor(Delivery delivery) {
    // Unreliable packets are unsequenced: those of different senders must not push each other out.
    return delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE
                                          : ENET_PACKET_FLAG_UNSEQUENCED | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
}

}  // namespace

struct Socket::Host {
    Host(ENetHost* handle, const SocketOptions& options) : handle(handle), options(options) {
        handle->maximumPacketSize = options.MaxPacketBytes;
        handle->maximumWaitingData = 2 * options.MaxPacketBytes;
        if (options.PeersPerAddress > 0) handle->duplicatePeers = options.PeersPerAddress;
    }

    ~Host() { enet_host_destroy(handle); }

    PeerId Adopt(ENetPeer* peer) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the peer's user-data field holds our id, never dereferenced
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(++lastPeer));
        peers.emplace(lastPeer, peer);
        return lastPeer;
    }

    void Forget(ENetPeer* peer) {
        peers.erase(IdOf(peer));
        queued.erase(IdOf(peer));
        peer->data = nullptr;
    }

    /// ENet applies its one limit to packets in both directions; ours are larger going out.
    bool Queue(PeerId id, ENetPeer* peer, ENetPacket* packet) {
        std::size_t& bytes = queued[id];
        const std::size_t cost = CostOf(packet, peer);
        if (bytes + cost > options.MaxQueuedBytes) bytes = QueuedFor(peer);  // counted afresh, seldom
        if (bytes + cost > options.MaxQueuedBytes) return false;
        handle->maximumPacketSize = options.MaxSentPacketBytes;
        const int result = enet_peer_send(peer, 0, packet);
        handle->maximumPacketSize = options.MaxPacketBytes;
        bytes += cost;
        return result == 0;
    }

    void Translate(const ENetEvent& event, std::vector<SocketEvent>& events) {
        const PeerId peer = IdOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SetTimeout(event.peer, static_cast<enet_uint32>(options.SilenceTimeout.count()));
            // ENet would answer jitter by discarding unreliable packets, and the streams are thin enough as they are.
            event.peer->packetThrottleDeceleration = 0;
            // Peers that came together, as after a restart, must not all be pinged in the same round.
            enet_peer_ping_interval(event.peer, kPingPeriodMs + event.peer->connectID % kPingPeriodMs);
            std::array<char, kAddressTextBytes> from{};
            enet_address_get_host_ip(&event.peer->address, from.data(), from.size());
            events.push_back(
                {.What = SocketEvent::Kind::Connected, .Peer = peer ? peer : Adopt(event.peer), .From = from.data()});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const auto* bytes = reinterpret_cast<const char*>(event.packet->data);
            events.push_back({SocketEvent::Kind::Packet, peer, {bytes, bytes + event.packet->dataLength}});
            enet_packet_destroy(event.packet);
        } else if (peer) {
            Forget(event.peer);
            events.push_back({SocketEvent::Kind::Disconnected, peer, {}, static_cast<DisconnectCause>(event.data)});
        }
    }

    /// The system reports an error on a socket with one destination when nothing listens there any more.
    void LoseServer(std::vector<SocketEvent>& events) {
        for (auto [id, peer] : std::exchange(peers, {})) {
            peer->data = nullptr;
            enet_peer_reset(peer);
            events.push_back({SocketEvent::Kind::Disconnected, id, {}, DisconnectCause::Unreachable});
        }
    }

    /// ENet doubles the pause before each resend. On a lossy link that stalls everything behind one unlucky packet,
    /// and five losses in a row would pass for a dead peer.
    void LimitResendPauses() {
        if (handle->serviceTime - resendsReviewedAt < kResendReviewPeriodMs) return;
        resendsReviewedAt = handle->serviceTime;
        for (auto [id, peer] : peers) {
            const enet_uint32 longest = std::max(kLongestResendPauseMs, 2 * peer->roundTripTime);
            ENetList& sent = peer->sentReliableCommands;
            for (ENetListNode* node = enet_list_begin(&sent); node != enet_list_end(&sent); node = node->next) {
                enet_uint32& pause = reinterpret_cast<ENetOutgoingCommand*>(node)->roundTripTimeout;
                pause = std::min(pause, longest);
            }
            peer->nextTimeout = std::min(peer->nextTimeout, handle->serviceTime);
        }
    }

    void CountTraffic() {
        totals.BytesReceived += std::exchange(handle->totalReceivedData, 0);
        totals.BytesSent += std::exchange(handle->totalSentData, 0);
    }

    ENetHost* handle;
    SocketOptions options;
    std::optional<ENetAddress> server;
    std::unordered_map<PeerId, ENetPeer*> peers;
    /// Bytes sent to each peer since its queue was last counted: never fewer than it holds.
    std::unordered_map<PeerId, std::size_t> queued;
    PeerId lastPeer = 0;
    enet_uint32 resendsReviewedAt = 0;
    Traffic totals;
};

Socket::Socket(std::unique_ptr<Host> host) : host(std::move(host)) {}

Socket::~Socket() = default;

std::unique_ptr<Socket> Socket::Listen(const Address& address, const SocketOptions& options) {
    const std::optional<ENetAddress> local = Resolve(address);
    ENetHost* handle = local ? enet_host_create(&*local, options.MaxPeers, kChannels, 0, 0) : nullptr;
    if (!handle) return nullptr;
    enet_socket_set_option(handle->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBufferBytes);
    enet_socket_set_option(handle->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBufferBytes);
    return std::unique_ptr<Socket>(new Socket(std::make_unique<Host>(handle, options)));
}

std::unique_ptr<Socket> Socket::Toward(const Address& server, const SocketOptions& options) {
    const std::optional<ENetAddress> remote = Resolve(server);
    const std::optional<ENetAddress> local = Resolve({.Host = std::string(options.LocalHost), .Port = 0});
    if (!remote || (!options.LocalHost.empty() && !local)) return nullptr;
    ENetHost* handle =
        enet_host_create(options.LocalHost.empty() ? nullptr : &*local, options.MaxPeers, kChannels, 0, 0);
    if (!handle) return nullptr;
    auto host = std::make_unique<Host>(handle, options);
    host->server = remote;
    enet_socket_connect(handle->socket, &*remote);
    return std::unique_ptr<Socket>(new Socket(std::move(host)));
}

PeerId Socket::Connect() {
    const std::optional<ENetAddress>& server = host->server;
    if (!server) throw std::logic_error("A listening socket connects to no server");
    ENetPeer* peer = enet_host_connect(host->handle, &*server, kChannels, 0);
    if (!peer) throw std::logic_error("The socket has no room for another connection");
    SetTimeout(peer, kConnectTimeoutMs);
    return host->Adopt(peer);
}

std::vector<PeerId> Socket::Send(std::span<const PeerId> receivers, std::string_view packet, Delivery delivery) {
    return Send(receivers, std::make_shared<const std::string>(packet), delivery);
}

std::vector<PeerId> Socket::Send(std::span<const PeerId> receivers, std::shared_ptr<const std::string> packet,
                                 Delivery delivery) {
    ENetPacket* shared = PacketOf(std::move(packet), FlagsFor(delivery));
    std::vector<PeerId> refused;
    for (PeerId receiver : receivers) {
        const auto peer = host->peers.find(receiver);
        if (peer != host->peers.end() && !host->Queue(receiver, peer->second, shared)) refused.push_back(receiver);
    }
    if (shared->referenceCount == 0) enet_packet_destroy(shared);
    for (PeerId receiver : refused) Close(receiver, DisconnectCause::OperationLimit);
    return refused;
}

void Socket::Close(PeerId id, DisconnectCause cause) {
    const auto entry = host->peers.find(id);
    if (entry == host->peers.end()) return;
    ENetPeer* peer = entry->second;
    host->Forget(peer);
    enet_peer_disconnect_now(peer, static_cast<enet_uint32>(cause));
}

void Socket::Leave(PeerId id, DisconnectCause cause, std::chrono::milliseconds patience) {
    using Steady = std::chrono::steady_clock;
    const auto entry = host->peers.find(id);
    if (entry == host->peers.end()) return;
    ENetPeer* peer = entry->second;
    if (peer->state != ENET_PEER_STATE_CONNECTED) return Close(id, cause);

    // ENet resends only between waits, so they are short.
    enet_peer_disconnect(peer, static_cast<enet_uint32>(cause));
    ENetEvent event;
    for (const auto deadline = Steady::now() + patience; Steady::now() < deadline;) {
        const int result = enet_host_service(host->handle, &event, kLeavingWaitMs);
        if (result < 0) break;
        if (result > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (result > 0 && event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer) return host->Forget(peer);
    }
    host->Forget(peer);
    enet_peer_reset(peer);
}

void Socket::CloseAll(DisconnectCause cause) {
    while (!host->peers.empty()) Close(host->peers.begin()->first, cause);
}

std::vector<SocketEvent> Socket::Poll(std::chrono::milliseconds wait) {
    std::vector<SocketEvent> events;
    ENetEvent event;
    // Servicing walks over every peer, so it is done once and the events it found are then taken in a row.
    int result = enet_host_service(host->handle, &event, static_cast<enet_uint32>(wait.count()));
    for (; result > 0; result = enet_host_check_events(host->handle, &event)) host->Translate(event, events);
    if (result < 0 && host->server) host->LoseServer(events);
    host->LimitResendPauses();
    host->CountTraffic();
    return events;
}

void Socket::Flush() {
    enet_host_flush(host->handle);
}

std::size_t Socket::RoomFor(PeerId id) const {
    const auto peer = host->peers.find(id);
    if (peer == host->peers.end()) return 0;
    std::size_t& bytes = host->queued[id];
    if (bytes >= host->options.PacedBytes) bytes = QueuedFor(peer->second);
    return bytes < host->options.PacedBytes ? host->options.PacedBytes - bytes : 0;
}

std::uint16_t Socket::Port() const {
    ENetAddress bound{};
    enet_socket_get_address(host->handle->socket, &bound);
    return bound.port;
}

Traffic Socket::Totals() const {
    return host->totals;
}

}  // namespace Ovyn::Relay
