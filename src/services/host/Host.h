#pragma once

#include <thread>

#include "services/cloud/server/Server.h"
#include "services/relay/server/Server.h"

namespace Ovyn {

/// Both services on one port number, the relay over UDP and the cloud over TCP, each on a thread of its own.
class Host {
public:
    /// Port 0 picks a free one. Throws when the port is taken, or a file cannot be opened.
    Host(Relay::Address address, const std::filesystem::path& dataFolder,
         const std::optional<Cloud::ServerCertificate>& certificate = {}, const Cloud::Limits& cloudLimits = {},
         Relay::ServerOptions relayOptions = {});

    const Relay::Address& Address() const { return address; }

private:
    Relay::Address address;
    std::unique_ptr<Relay::Server> relay;
    std::unique_ptr<Cloud::Server> cloud;
    std::jthread relayThread;
    std::jthread cloudThread;
};

}  // namespace Ovyn
