#pragma once

#include "game/common/DebugLogger.h"
#include "game/online/rooms/SoleComponent.h"
#include "services/relay/client/RoomState.h"

namespace Ovyn::Relay {

/// Owns the connection for the whole run: connects, joins the lobby, and tells a disconnect from a lost connection.
class RelayManager final : public SoleComponent<RelayManager> {
public:
    static constexpr const char* kObjectName = "[Relay-Manager]";

    /// With `AutoJoinLobby` it means connected and in the lobby.
    static inline Event<> Connected;
    static inline Event<> ConnectionLost;
    /// By the client's own request.
    static inline Event<> Disconnected;
    static inline Event<> JoinedLobby;
    static inline Event<> LeftLobby;
    static inline Event<const LobbyStatistics&> LobbyStatisticsUpdate;
    static Common::DebugLogger DebugLogger;

    bool AutoJoinLobby = true;

    static void Describe(Description<RelayManager>& type);

    static bool IsConnected();
    /// Does nothing when already connected.
    static void Connect(const std::string& onlineVersion);

private:
    void OnTakeOffice() override;
    void OnConnectedToMaster();
    void OnJoinedLobby();
    void OnLeftLobby();
    void OnLobbyStatisticsUpdate(const std::vector<RoomInfo>&, const LobbyStatistics& statistics);
    void OnDisconnected(DisconnectCause cause);
};

}  // namespace Ovyn::Relay
