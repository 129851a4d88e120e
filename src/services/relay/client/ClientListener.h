#pragma once

#include "services/relay/client/RoomState.h"

namespace Ovyn::Relay {

enum class EntryRequest { Create, Join, JoinRandom };

/// What a client reports, always after its own state has changed. A handler may call the client.
class ClientListener {
public:
    virtual ~ClientListener() = default;

    /// The link to the server is up; the server has yet to welcome this client.
    virtual void OnConnected() {}
    /// Connected and outside any room: after connecting, and again after leaving a room.
    virtual void OnReady() {}
    virtual void OnDisconnected(DisconnectCause) {}

    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    /// The rooms that have changed; all of them after joining the lobby.
    virtual void OnRoomList(const std::vector<RoomInfo>&, const LobbyStatistics&) {}

    virtual void OnJoinedRoom(EntryRequest) {}
    virtual void OnRefused(EntryRequest, Refusal) {}
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEntered(const PlayerPtr&) {}
    virtual void OnPlayerLeft(const PlayerPtr&) {}
    virtual void OnMasterSwitched(const PlayerPtr&) {}
    virtual void OnRoomProperties(const Properties&) {}
    virtual void OnPlayerProperties(const PlayerPtr&, const Properties&) {}

    virtual void OnCreation(const Creation&) {}
    virtual void OnCall(const RemoteCall&) {}
    virtual void OnState(int /*sender*/, const ViewState&) {}
};

}  // namespace Ovyn::Relay
