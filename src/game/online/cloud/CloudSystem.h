#pragma once

#include "engine/scene/World.h"
#include "services/cloud/client/Client.h"

namespace Ovyn::Cloud {

/// Runs the cloud's client in the frame loop, and keeps its session between runs in a file only its owner can read.
class CloudSystem final : public System {
public:
    static inline Event<> OnSessionChanged;
    /// After the first connection, and after each one that follows a loss.
    static inline Event<> OnConnected;

    explicit CloudSystem(std::function<Address()> server);

    /// None in a world without one.
    static Cloud::Client* Client();

    void BeginFrame() override { client.Poll(); }

private:
    void StoreSession() const;

    Cloud::Client client;
};

}  // namespace Ovyn::Cloud
