#pragma once

#include "game/online/network/NetworkView.h"

namespace Ovyn::Relay {

/// Replaces a master client that has frozen. The master sends a heartbeat to the next player, who takes over when
/// it stops. Needs a NetworkView with a scene id on the same object.
class RelayMasterClientSwitcher final : public Component {
public:
    static void Describe(Description<RelayMasterClientSwitcher>& type);

    /// Receives the heartbeat.
    void CheckNetworkLag();

    void OnCreate() override;
    void OnFrame() override;

private:
    bool HasWaited(float seconds);
    void OnMasterClientSwitched(const PlayerPtr& master);

    float masterClientHearBeatTimeout = 1;  // s between heartbeats
    float lastSavedTimeStamp = 0;           // s since the last one was sent or received
    Ref<NetworkView> view;
};

}  // namespace Ovyn::Relay
