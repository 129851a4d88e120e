#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/relay/Socket.h"

namespace Ovyn::Relay {

/// A client's connection to one server. It reports Connected once, then packets, and Disconnected at most once.
class Link {
public:
    virtual ~Link() = default;

    virtual void Send(std::string_view packet, Delivery delivery) = 0;
    virtual std::vector<SocketEvent> Poll() = 0;
    /// Puts what was sent on its way now, not at the next poll.
    virtual void Flush() = 0;
    /// Waits a moment for the server to confirm, at most a second.
    virtual void Close(DisconnectCause cause) = 0;
    virtual Traffic Totals() const = 0;
};

struct LinkOptions {
    std::chrono::milliseconds DisconnectTimeout = std::chrono::seconds(10);
    /// How long the connection is kept alive while nobody polls it: a scene loads, or the game is in the background.
    std::chrono::milliseconds BackgroundKeepAlive = std::chrono::seconds(60);
    /// The local address to send from; empty for any.
    std::string_view LocalHost = {};
};

/// Starts connecting over UDP. Never blocks: every failure arrives as a Disconnected event.
std::unique_ptr<Link> Dial(std::string_view address, const LinkOptions& options = {});

}  // namespace Ovyn::Relay
