/*
 * Opens the cloud's TCP port first, then the relay on the same UDP port number, and starts both
 * threads once the pair is complete.
 */
#include "services/host/Host.h"

#include <fmt/format.h>

namespace Ovyn {
namespace {

/// A port that is free for TCP may be taken for UDP.
constexpr int kFreePortAttempts = 10;

}  // namespace

Host::Host(Relay::Address wanted, const std::filesystem::path& dataFolder,
           const std::optional<Cloud::ServerCertificate>& certificate, const Cloud::Limits& cloudLimits,
           Relay::ServerOptions relayOptions) {
    // A fixed port gets one try, since another would ask for the same number.
    for (int attempts = wanted.Port == 0 ? kFreePortAttempts : 1; attempts > 0 && !relay; --attempts) {
        // The previous server is destroyed only after its successor is built, so its port is still
        // held and a new one gets picked.
        cloud = std::make_unique<Cloud::Server>(wanted, dataFolder, certificate, cloudLimits);
        address = {wanted.Host, cloud->Port()};
        relay = Relay::Server::Listen(address, relayOptions);
    }
    if (!relay) throw std::runtime_error(fmt::format("The UDP port of {} is taken.", address.ToString()));
    relayThread = std::jthread([this](const std::stop_token& stop) { relay->ServeUntil(stop); });
    cloudThread = std::jthread([this](const std::stop_token& stop) { cloud->ServeUntil(stop); });
}

}  // namespace Ovyn
