#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/relay/Address.h"
#include "services/relay/Protocol.h"

namespace Ovyn::Relay {

struct SocketEvent {
    enum class Kind { Connected, Packet, Disconnected };

    Kind What;
    PeerId Peer = 0;
    std::string Packet = {};
    DisconnectCause Cause = DisconnectCause::Timeout;
    /// Of the other end, with Connected: its IP address.
    std::string From = {};
};

/// UDP payload since the socket opened, acknowledgements and resends included.
struct Traffic {
    std::uint64_t BytesReceived = 0;
    std::uint64_t BytesSent = 0;
};

struct SocketOptions {
    int MaxPeers = 1;
    /// The largest packet that a peer may send; larger ones end its connection.
    std::size_t MaxPacketBytes = Limits::kServerPacketBytes;
    std::size_t MaxSentPacketBytes = Limits::kServerPacketBytes;
    /// A peer that acknowledges nothing for this long is disconnected.
    std::chrono::milliseconds SilenceTimeout = std::chrono::seconds(10);
    /// Connections that one address may hold at a time; further attempts from it go unanswered. 0 for no limit.
    int PeersPerAddress = 0;
    /// What may wait to be sent to one peer, or for its acknowledgement, each packet counted with its cost. A peer
    /// beyond it cannot keep up.
    std::size_t MaxQueuedBytes = 64 * Limits::kKiB * Limits::kKiB;
    /// What a peer's queue holds before it has no room for more of what can wait (see RoomFor).
    std::size_t PacedBytes = 512 * Limits::kKiB;
    /// The local address to send from; empty for any.
    std::string_view LocalHost = {};
};

/// A UDP port with connections that carry reliable, ordered packets and unreliable ones. For one thread at a time.
class Socket {
public:
    /// Accepts connections; port 0 picks a free one. Null when the address cannot be bound.
    static std::unique_ptr<Socket> Listen(const Address& address, const SocketOptions& options);
    /// Makes connections to `server` only. Null when its name cannot be resolved.
    static std::unique_ptr<Socket> Toward(const Address& server, const SocketOptions& options);

    ~Socket();

    /// Starts a connection to the server; its outcome arrives as an event.
    PeerId Connect();
    /// Answers the receivers that could not take the packet: their connection is closed, with no event.
    std::vector<PeerId> Send(std::span<const PeerId> receivers, std::string_view packet, Delivery delivery);
    /// The same without copying the packet, which is kept until every receiver has it.
    std::vector<PeerId> Send(std::span<const PeerId> receivers, std::shared_ptr<const std::string> packet,
                             Delivery delivery);
    /// Tells the peer the cause, without waiting for an answer. No event follows.
    void Close(PeerId peer, DisconnectCause cause);
    /// Tells the peer the cause until it confirms or `patience` is over, so that the news survives a lossy link.
    /// Everything else that arrives meanwhile is dropped, and no event follows.
    void Leave(PeerId peer, DisconnectCause cause, std::chrono::milliseconds patience);
    void CloseAll(DisconnectCause cause);

    /// Sends what is queued and returns what has arrived, waiting up to `wait` for the first of it.
    std::vector<SocketEvent> Poll(std::chrono::milliseconds wait = {});
    void Flush();

    /// The bytes that a peer's queue has room for before it reaches PacedBytes.
    std::size_t RoomFor(PeerId peer) const;

    std::uint16_t Port() const;
    Traffic Totals() const;

private:
    struct Host;
    explicit Socket(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host;
};

}  // namespace Ovyn::Relay
