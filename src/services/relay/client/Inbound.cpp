/*
 * Applies one server message at a time to the client's state and then tells the listener. Deliver
 * first decides by the client's state which kinds of message count, and ignores the others without
 * an error. Each On overload finishes its changes before the first listener call, because a
 * handler may send requests, leave or disconnect. Where a second call follows, the state is
 * usually checked again first.
 */
#include "services/relay/client/Inbound.h"

#include <utility>

#include "services/relay/client/WireForms.h"

namespace Ovyn::Relay {

using Message = Wire::ServerMessage;

void Inbound::Deliver(const Message& message) {
    switch (client.state) {
        case ClientState::Disconnected: break;
        case ClientState::Connecting:
            if (message.has_welcome()) On(message.welcome());
            break;
        case ClientState::Ready:
            if (message.has_room_list()) On(message.room_list());
            break;
        // Room lists still count here, since the lobby is left only when the room has been joined.
        case ClientState::EnteringRoom:
            if (message.has_room_list()) On(message.room_list());
            if (message.has_joined()) On(message.joined());
            if (message.has_refused()) On(message.refused());
            break;
        case ClientState::InRoom: DeliverInRoom(message); break;
        case ClientState::LeavingRoom:
            if (message.has_left()) On(message.left());
            break;
    }
}

void Inbound::DeliverInRoom(const Message& message) {
    switch (message.kind_case()) {
        case Message::kStates: return On(message.states());
        case Message::kCall: return On(message.call());
        case Message::kCreation: return On(message.creation());
        case Message::kPlayerEntered: return On(message.player_entered());
        case Message::kPlayerLeft: return On(message.player_left());
        case Message::kRoomChange: return On(message.room_change());
        case Message::kPlayerChange: return On(message.player_change());
        case Message::kMasterChange: return On(message.master_change());
        default: return;
    }
}

void Inbound::On(const Wire::Welcome& welcome) {
    client.localPlayer->UserId = welcome.user_id();
    client.state = ClientState::Ready;
    listener.OnReady();
}

void Inbound::On(const Wire::RoomList& list) {
    const std::vector<RoomInfo> changes = TrackListings(list);
    // The first list is what marks the lobby as joined. The handler may disconnect, which clears
    // `inLobby`, so it is asked again before the list is reported.
    if (!std::exchange(client.inLobby, true)) listener.OnJoinedLobby();
    if (client.inLobby) listener.OnRoomList(changes, {list.room_count(), list.player_count()});
}

/// A complete list says nothing of the rooms that closed while this client was away, so they are added as removals.
std::vector<RoomInfo> Inbound::TrackListings(const Wire::RoomList& list) {
    std::map<std::string, RoomInfo> unmentioned;
    // With A and B known, a complete list of B and C reports B and C and adds A as removed. For a
    // partial list `unmentioned` stays empty, and no room is taken for closed.
    if (list.complete()) unmentioned.swap(client.listedRooms);

    std::vector<RoomInfo> changes;
    for (const Wire::RoomListing& listing : list.rooms()) {
        const RoomInfo& info = changes.emplace_back(FromWire(listing));
        unmentioned.erase(info.Name);
        // Erased first because emplace would keep the old entry.
        client.listedRooms.erase(info.Name);
        if (!info.RemovedFromList) client.listedRooms.emplace(info.Name, info);
    }
    for (auto& [name, info] : unmentioned) changes.emplace_back(std::move(info)).RemovedFromList = true;
    return changes;
}

void Inbound::On(const Wire::Joined& joined) {
    room = {joined.name(), joined.max_players(), joined.master(), {}, {}};
    room.CustomProperties.Apply(FromWire(joined.properties()));
    for (const Wire::Player& player : joined.players()) {
        room.Players[player.actor()] = std::make_shared<Player>(FromWire(player));
    }
    // Puts the client's own player object into its seat, so that changes to it show in the room as
    // well. `seated` keeps the server's copy, and is null when the list of players lacks this
    // actor.
    const PlayerPtr seated = std::exchange(room.Players[joined.actor()], client.localPlayer);
    if (!seated || joined.actor() <= kRoomActor || joined.actor() > Limits::kJoinsPerRoom) {
        return client.Disconnect(DisconnectCause::ProtocolError);
    }
    client.localPlayer->ActorNumber = joined.actor();
    client.state = ClientState::InRoom;
    // The name may have changed after the entry request was sent. SendNickName works only in a
    // room, so the state is set before it.
    if (seated->NickName != client.localPlayer->NickName) client.SendNickName();

    if (std::exchange(client.inLobby, false)) listener.OnLeftLobby();
    // The handler for leaving the lobby may already have left the room or disconnected.
    if (client.InRoom()) listener.OnJoinedRoom(client.entryRequest);
}

void Inbound::On(const Wire::Refused& refused) {
    client.state = ClientState::Ready;
    listener.OnRefused(client.entryRequest, static_cast<Refusal>(refused.reason()));
}

void Inbound::On(const Wire::Left&) {
    client.ForgetRoom();
    client.state = ClientState::Ready;
    listener.OnLeftRoom();
    // A handler that has already asked for another room or disconnected must not be told that the
    // client is ready.
    if (client.state == ClientState::Ready) listener.OnReady();
}

void Inbound::On(const Wire::Player& entered) {
    const PlayerPtr player = std::make_shared<Player>(FromWire(entered));
    // An actor that is already present keeps its object, the local player included, and a repeated
    // entry is not reported.
    if (room.Players.emplace(player->ActorNumber, player).second) listener.OnPlayerEntered(player);
}

void Inbound::On(const Wire::PlayerLeft& left) {
    const PlayerPtr player = room.Find(left.actor());
    if (!player || player->IsLocal) return;
    room.Players.erase(left.actor());
    // A later player with the same actor number starts from tick 0 again, instead of being
    // silenced by the old one's ticks.
    client.newestTicks.erase(left.actor());
    // Adopted before either report, so a handler that hears of the departure already sees the new
    // master.
    const PlayerPtr newMaster = AdoptMaster(left.master());

    listener.OnPlayerLeft(player);
    if (newMaster && client.InRoom()) listener.OnMasterSwitched(newMaster);
}

void Inbound::On(const Wire::MasterChange& change) {
    if (const PlayerPtr newMaster = AdoptMaster(change.master())) listener.OnMasterSwitched(newMaster);
}

void Inbound::On(const Wire::RoomChange& change) {
    const Properties changes = FromWire(change.properties());
    room.CustomProperties.Apply(changes);
    listener.OnRoomProperties(changes);
}

void Inbound::On(const Wire::PlayerChange& change) {
    const auto player = std::const_pointer_cast<Player>(room.Find(change.sender()));
    if (!player) return;
    const Properties changes = FromWire(change.properties());
    // If the local player sets a value to 1 and then to 2, the echo of the 1 would undo the 2 for
    // a while.
    if (!player->IsLocal) {  // The local player may be ahead of this echo.
        player->CustomProperties.Apply(changes);
        if (change.has_nick_name()) player->NickName = change.nick_name();
    }
    listener.OnPlayerProperties(player, changes);
}

void Inbound::On(const Wire::Creation& wire) {
    if (const std::optional<Creation> creation = FromWire(wire)) listener.OnCreation(*creation);
}

void Inbound::On(const Wire::Call& wire) {
    if (const std::optional<RemoteCall> call = FromWire(wire)) listener.OnCall(*call);
}

void Inbound::On(const Wire::StateBatch& batch) {
    // Checked before the lookup below, which would create an entry for an unknown sender.
    if (!room.Find(batch.sender())) return;
    std::uint32_t& newestTick = client.newestTicks[batch.sender()];
    // After ticks 5 and 7, a delayed 6 is dropped, so objects do not jump back.
    if (batch.tick() <= newestTick) return;
    // Written before the loop, because a handler that disconnects clears the map and leaves this
    // reference dangling.
    newestTick = batch.tick();
    for (const Wire::ViewState& wire : batch.views()) {
        const std::optional<ViewState> state = FromWire(wire);
        if (state && client.InRoom()) listener.OnState(batch.sender(), *state);
    }
}

// Null means nothing to report: the actor is unknown, or is the master already.
PlayerPtr Inbound::AdoptMaster(int actor) {
    PlayerPtr master = room.Find(actor);
    if (!master || actor == room.MasterActorNumber) return nullptr;
    room.MasterActorNumber = actor;
    return master;
}

}  // namespace Ovyn::Relay
