#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/relay/Protocol.h"

namespace Ovyn::Relay {

/// A packet that may go to many receivers, or be kept for later ones, and is never copied for them.
using SharedBytes = std::shared_ptr<const std::string>;

inline SharedBytes Share(std::string bytes) {
    return std::make_shared<const std::string>(std::move(bytes));
}

/// What the relay's rules want done on the network.
struct Outbox {
    struct Packet {
        std::vector<PeerId> Receivers;
        SharedBytes Bytes;
        Delivery How = Delivery::Reliable;
    };

    struct Drop {
        PeerId Peer;
        DisconnectCause Cause;
        std::string Reason;
    };

    std::vector<Packet> Packets;
    std::vector<Drop> Drops;
};

}  // namespace Ovyn::Relay
