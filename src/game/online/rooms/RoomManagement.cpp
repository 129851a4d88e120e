/*
 * Turns the network client's callbacks into static events and caches the lobby's free-roam rooms
 * by name. The static functions that depend on the sole instance fetch it first, creating it if
 * the scene has none, because its subscriptions feed the events. Requests go to the client;
 * answers come back through OnJoinedRoom and OnRefused, list changes through OnRoomListUpdate.
 */
#include "game/online/rooms/RoomManagement.h"

#include "game/online/network/Network.h"

namespace Ovyn::Relay {
namespace {

// The id's value does not matter here, just its presence as an int.
bool IsFreeRoam(const RoomInfo& room) {
    return room.CustomProperties.Get<int>(RoomPropertyKeys::UniqueId).has_value();
}

// Holds `to` by reference, so the target must outlive the subscription; the static events passed
// below do.
template <class... Arguments>
void PassOn(const Object& owner, Event<Arguments...>& from, Event<Arguments...>& to) {
    from.Subscribe(owner, [&to](Arguments... arguments) { to.Raise(arguments...); });
}

}  // namespace

Common::DebugLogger RoomManagement::DebugLogger("[RoomManagement] : ", Common::DebugLogger::LoggingLevel::ErrorsOnly,
                                                true);

void RoomManagement::Describe(Description<RoomManagement>& type) {
    type.Property("RoomsCount", &RoomsCount);
}

// An id of 4711 gives the room name "4711", the match that RoomProperty::FromListing insists on.
void RoomManagement::CreateRoom(const RoomProperty& roomProperty) {
    CreateRoom(std::to_string(roomProperty.RoomUniqueId), roomProperty.ToOptions(Network::AppVersion()));
}

void RoomManagement::CreateRoom(const std::string& roomName, const RoomOptions& options) {
    RoomManagement& self = Instance();
    // An unsent request takes the same path as a refusal reported by the network, so callers
    // handle one event for both.
    if (!Network::Client().CreateRoom(roomName, options)) self.OnRefused(EntryRequest::Create, Refusal::NotReady);
}

void RoomManagement::JoinRoom(const std::string& roomName, const std::string& pin) {
    RoomManagement& self = Instance();
    if (!Network::Client().JoinRoom(roomName, pin)) self.OnRefused(EntryRequest::Join, Refusal::NotReady);
}

bool RoomManagement::JoinRandomRoom() {
    return JoinRandomRoom({{RoomPropertyKeys::Private, false}}, kQuickJoinPlayers);
}

// Instance() is called for its effect alone: the component must exist to pass on the answer. An
// unsent request does not raise JoinRandomFailed, so callers have to check the result.
bool RoomManagement::JoinRandomRoom(const Properties& expected, int expectedMaxPlayers) {
    Instance();
    return Network::Client().JoinRandomRoom(expected, expectedMaxPlayers);
}

int RoomManagement::RoomsCount() {
    return static_cast<int>(Instance().cachedRoomList.size());
}

// Returns copies in the order of their names as text, so "10" comes before "9".
RoomList RoomManagement::Rooms() {
    RoomList rooms;
    for (const auto& [name, room] : Instance().cachedRoomList) rooms.push_back(room);
    return rooms;
}

void RoomManagement::OnTakeOffice() {
    // The lobby may have been joined in an earlier scene, and it sends the whole list only once.
    for (const auto& [name, room] : Network::Client().ListedRooms()) {
        // RoomListUpdated is not raised for these rooms; a listener gets them from Rooms().
        if (IsFreeRoam(room)) cachedRoomList.emplace(name, room);
    }
    Network::OnJoinedRoom.Subscribe(*this, &RoomManagement::OnJoinedRoom);
    Network::OnRefused.Subscribe(*this, &RoomManagement::OnRefused);
    Network::OnLeftRoom.Subscribe(*this, &RoomManagement::OnLeftRoom);
    Network::OnRoomList.Subscribe(*this, &RoomManagement::OnRoomListUpdate);
    // The cache is emptied without an event as well. Rooms reported after a reconnection then
    // count as new.
    Network::OnDisconnected.Subscribe(*this, [this](DisconnectCause) { cachedRoomList.clear(); });
    PassOn(*this, Network::OnPlayerEntered, NewPlayerEntered);
    PassOn(*this, Network::OnPlayerLeft, PlayerLeft);
    PassOn(*this, Network::OnMasterSwitched, MasterClientSwitched);
    PassOn(*this, Network::OnRoomProperties, RoomPropsUpdated);
    PassOn(*this, Network::OnPlayerProperties, PlayerPropsChanged);
}

void RoomManagement::OnJoinedRoom(EntryRequest request) {
    // Creating a room also enters it: both events are raised, RoomCreated first.
    if (request == EntryRequest::Create) {
        DebugLogger.Log("OnCreatedRoom()");
        RoomCreated.Raise();
    }
    DebugLogger.Log("OnJoinedRoom()");
    JoinedRoom.Raise();
}

void RoomManagement::OnRefused(EntryRequest request, Refusal refusal) {
    const auto report = [refusal](std::string_view callback, const Event<>& event) {
        DebugLogger.Log(
            fmt::format("{}(), returnCode = {}, message = {}.", callback, static_cast<int>(refusal), NameOf(refusal)));
        event.Raise();
    };
    switch (request) {
        case EntryRequest::Create: return report("OnCreateRoomFailed", FailedToCreateRoom);
        case EntryRequest::JoinRandom: return report("OnJoinRandomFailed", JoinRandomFailed);
        case EntryRequest::Join:
            return report("OnJoinRoomFailed", refusal == Refusal::WrongPin ? PinRejected : FailedToJoinRoom);
    }
}

void RoomManagement::OnLeftRoom() {
    DebugLogger.Log("OnLeftRoom()");
    LeftRoom.Raise();
}

void RoomManagement::OnRoomListUpdate(const RoomList& rooms, const LobbyStatistics& statistics) {
    DebugLogger.Log(fmt::format("OnRoomListUpdate(). Rooms count: {}", statistics.RoomCount));
    RoomList added;
    RoomList removed;
    RoomList updated;
    for (const RoomInfo& room : rooms) {
        if (!IsFreeRoam(room)) continue;
        if (room.RemovedFromList) {
            cachedRoomList.erase(room.Name);
            // Reported even if the room was not in the cache.
            removed.push_back(room);
        } else {
            // `second` is true for an insertion and false for a replacement, so a new room listed
            // twice in one update lands in `added`, then in `updated`.
            const bool isNew = cachedRoomList.insert_or_assign(room.Name, room).second;
            (isNew ? added : updated).push_back(room);
        }
    }
    // Raised even when all three lists are empty, as when the update held no free-roam room.
    RoomListUpdated.Raise(added, removed, updated);
}

}  // namespace Ovyn::Relay
