#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/relay/client/Client.h"

namespace Ovyn {
class SceneObject;
}

/// The game's door to the relay. Everything here can be used offline, where there is no room.
namespace Ovyn::Network {

/// Rooms, properties, pausing and the rest. Without a NetworkSystem it is a client that never connects.
Relay::Client& Client();

/// Starts connecting to the configured server. Screens go through RelayManager::Connect.
void Connect(const std::string& gameVersion, const Relay::LinkOptions& options);
void Disconnect();

/// True from the start of connecting until the disconnect.
bool IsConnected();
bool InRoom();
bool IsMasterClient();
/// Never null; its actor number is -1 outside a room.
Relay::PlayerPtr LocalPlayer();
/// Seconds on the server's clock, the same for everybody in a room.
double ServerTime();
/// The build's version, which mode rooms match on.
std::string AppVersion();

/// Nothing outside a room, or when the property is missing or of another type.
template <class T>
std::optional<T> RoomProperty(std::string_view key) {
    const Relay::RoomState* room = Client().CurrentRoom();
    return room ? room->CustomProperties.Get<T>(key) : std::nullopt;
}

/// Adds to the local player's score in this room.
void AddScore(int points);

/// Creates an object of the local player here and, in a room, for everybody who is in it or joins later. The
/// template's root needs a NetworkView. None, after a logged error, when it cannot be made.
SceneObject* Instantiate(const std::string& templatePath, const Vec3& position, const Quat& rotation,
                         Relay::Values data = {});
/// The same for an object of the room, which the master client creates and whoever is master controls.
SceneObject* InstantiateForRoom(const std::string& templatePath, const Vec3& position, const Quat& rotation,
                                Relay::Values data = {});

/// Whether a position or velocity from another player is small enough for the physics to work with.
bool IsPlausible(const Vec3& vector);

// What the client reports, at the start of a frame. Screens listen to RelayManager and RoomManagement instead.
inline Event<> OnConnected;
inline Event<> OnReady;
inline Event<Relay::DisconnectCause> OnDisconnected;
inline Event<> OnJoinedLobby;
inline Event<> OnLeftLobby;
inline Event<const std::vector<Relay::RoomInfo>&, const Relay::LobbyStatistics&> OnRoomList;
inline Event<Relay::EntryRequest> OnJoinedRoom;
inline Event<Relay::EntryRequest, Relay::Refusal> OnRefused;
inline Event<> OnLeftRoom;
inline Event<const Relay::PlayerPtr&> OnPlayerEntered;
inline Event<const Relay::PlayerPtr&> OnPlayerLeft;
inline Event<const Relay::PlayerPtr&> OnMasterSwitched;
inline Event<const Relay::Properties&> OnRoomProperties;
inline Event<const Relay::PlayerPtr&, const Relay::Properties&> OnPlayerProperties;

}  // namespace Ovyn::Network
