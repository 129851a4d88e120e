#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/relay/server/Outbox.h"

namespace Ovyn::Relay {

struct HubOptions {
    int MaxClients = 2000;
    int MaxRoomsPerVersion = 2000;
};

/// The relay's rules as a plain state machine: it takes packets and the time in seconds, and fills an outbox. It
/// knows no sockets and reads no clock.
class Hub {
public:
    explicit Hub(const HubOptions& options = {});
    ~Hub();

    /// `from` is the client's address: a client that comes back from it takes up the allowances of the one that left.
    void Connect(PeerId peer, double now, const std::string& from = {});
    /// Drops the sender of a packet that does not parse or goes beyond a limit.
    void Receive(PeerId peer, std::string_view packet, double now);
    /// A player who did not leave by choice keeps its seat for as long as its room allows.
    void Disconnect(PeerId peer, DisconnectCause cause, double now);
    /// Does the periodic work; call it many times a second.
    void Tick(double now);
    /// Sends the players who are joining more of their room, each up to the bytes that it has room for now.
    void Continue(const std::function<std::size_t(PeerId)>& roomFor);

    Outbox TakeOutbox();

private:
    class State;
    std::unique_ptr<State> state;
};

}  // namespace Ovyn::Relay
