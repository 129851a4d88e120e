/*
 * Turns the raw events of Network into the connection events that screens listen to. Connect
 * starts the link; when the client is ready, the manager either reports Connected or joins the
 * lobby first and reports it from there. A disconnect is sorted by its cause into silence,
 * Disconnected or ConnectionLost. The subscriptions are made in OnTakeOffice, so the instance has
 * to exist before connecting starts.
 */
#include "game/online/rooms/RelayManager.h"

#include "game/online/network/Network.h"

namespace Ovyn::Relay {
namespace {

using namespace std::chrono_literals;

constexpr LinkOptions kLinkOptions{.DisconnectTimeout = 50s, .BackgroundKeepAlive = 200s};

int PlayersInRoom() {
    const RoomState* room = Network::Client().CurrentRoom();
    return room ? room->PlayerCount() : 0;
}

}  // namespace

Common::DebugLogger RelayManager::DebugLogger("[RelayManager] : ", Common::DebugLogger::LoggingLevel::ErrorsOnly, true);

void RelayManager::Describe(Description<RelayManager>& type) {
    OVYN_FIELDS(type, AutoJoinLobby);
    type.Property("IsConnected", &IsConnected);
    type.Property("InLobby", [] { return Network::Client().InLobby(); });
    type.Property("InRoom", &Network::InRoom);
    type.Property("IsMasterClient", &Network::IsMasterClient);
    type.Property("PlayersInRoom", &PlayersInRoom);
}

bool RelayManager::IsConnected() {
    return Network::IsConnected();
}

void RelayManager::Connect(const std::string& onlineVersion) {
    // Comes first, so that the manager's subscriptions are in place before there is anything to
    // report.
    Instance();
    // Also true while a connection is still being made, so a second call in that time does not
    // dial again.
    if (IsConnected()) return DebugLogger.Log("Connect(), Already connected.");
    DebugLogger.Log(fmt::format("Connect(), Connecting with game version {}.", onlineVersion));
    Network::Connect(onlineVersion, kLinkOptions);
}

void RelayManager::OnTakeOffice() {
    // The listeners are bound to this component, so its object has to outlast a change of scene
    // for them to go on working.
    Node().MakePersistent();
    Network::OnConnected.Subscribe(*this, [] { DebugLogger.Log("OnConnected()."); });
    Network::OnReady.Subscribe(*this, &RelayManager::OnConnectedToMaster);
    Network::OnJoinedLobby.Subscribe(*this, &RelayManager::OnJoinedLobby);
    Network::OnLeftLobby.Subscribe(*this, &RelayManager::OnLeftLobby);
    Network::OnRoomList.Subscribe(*this, &RelayManager::OnLobbyStatisticsUpdate);
    Network::OnDisconnected.Subscribe(*this, &RelayManager::OnDisconnected);
}

void RelayManager::OnConnectedToMaster() {
    DebugLogger.Log("OnConnectedToMaster().");
    // With AutoJoinLobby the event waits for OnJoinedLobby, since listeners take it to mean that
    // the lobby has been entered.
    if (!AutoJoinLobby) return Connected.Raise();
    DebugLogger.Log("OnConnectedToMaster(), Calling JoinLobby().");
    if (!Network::Client().InLobby()) Network::Client().JoinLobby();
}

void RelayManager::OnJoinedLobby() {
    DebugLogger.Log("OnJoinedLobby().");
    // Raised on each entry to the lobby, not just the first, and before JoinedLobby. Listeners
    // must cope with hearing it again.
    if (AutoJoinLobby) Connected.Raise();
    JoinedLobby.Raise();
}

void RelayManager::OnLeftLobby() {
    DebugLogger.Log("OnLeftLobby().");
    LeftLobby.Raise();
}

// The room list is left out here; listeners of this event get the statistics alone.
void RelayManager::OnLobbyStatisticsUpdate(const std::vector<RoomInfo>&, const LobbyStatistics& statistics) {
    DebugLogger.Log("OnLobbyStatisticsUpdate().");
    LobbyStatisticsUpdate.Raise(statistics);
}

void RelayManager::OnDisconnected(DisconnectCause cause) {
    // Quitting raises nothing, and the client's own request raises Disconnected without an error.
    // Any other cause counts as a lost connection; ServerFull adds a log line of its own and then
    // goes the same way.
    if (cause == DisconnectCause::ApplicationQuit) return;
    if (cause == DisconnectCause::ClientRequest) return Disconnected.Raise();
    if (cause == DisconnectCause::ServerFull) DebugLogger.LogError("Max CCU Reached !!");
    DebugLogger.LogError(fmt::format("OnDisconnected() : Cause: {}.", NameOf(cause)));
    ConnectionLost.Raise();
}

}  // namespace Ovyn::Relay
