#pragma once

#include <memory>

#include "engine/scene/World.h"
#include "game/online/network/NetworkSystem.h"
#include "services/relay/Address.h"

namespace Ovyn {

class Host;

namespace Relay {
class MemoryRelay;
}

/// Finds the game its server: the configured one, else one on this machine, else the game itself.
class Services final : public System {
public:
    /// With `isPrivate` and no server configured nothing is shared with other programs, and rooms run on game time.
    explicit Services(bool isPrivate);
    ~Services() override;

    /// Starts hosting if nobody else does.
    Relay::Address ServerAddress();
    NetworkSettings RoomSettings();

    void BeginFrame() override;

private:
    bool isPrivate;
    std::unique_ptr<Relay::MemoryRelay> privateRelay;
    std::unique_ptr<Host> host;
};

}  // namespace Ovyn
