#pragma once

#include <string>
#include <vector>

#include "services/relay/Protocol.h"

namespace Ovyn::Relay {

/// What the relay's rules want done on the network.
struct Outbox {
    struct Packet {
        std::vector<PeerId> Receivers;
        std::string Bytes;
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
