/*
 * Declares the settings and the per-frame driver of the online layer. The system builds its client
 * from the settings' clock and listens to it through a private base, so other code cannot call the
 * listener methods. BeginFrame takes messages in and Layout sends them out; a registered view gets
 * what is addressed to its id.
 */
#pragma once

#include <functional>
#include <map>

#include "engine/scene/World.h"
#include "game/online/network/NetworkView.h"
#include "services/relay/client/Client.h"

namespace Ovyn {

struct NetworkSettings {
    /// Opens a link to the server.
    std::function<std::unique_ptr<Relay::Link>(const Relay::LinkOptions&)> Dial;
    // Has a default, but another clock can be put in its place; the client is given this one.
    Relay::Clock Now = Relay::RealTimeClock();
    std::string AppVersion;
};

/// Runs the relay client in the frame loop: delivers its messages before a frame's hooks, and sends after them.
class NetworkSystem final : public System, private Relay::ClientListener {
public:
    explicit NetworkSystem(NetworkSettings settings);
    ~NetworkSystem() override;

    /// None in a world without one.
    static NetworkSystem* Find();

    Relay::Client& Client() { return client; }
    const NetworkSettings& Settings() const { return settings; }
    // A view calls this from OnCreate, once it has an id other than 0.
    void Register(NetworkView& view);

    void BeginFrame() override;
    void Layout() override;

private:
    void OnConnected() override;
    void OnReady() override;
    void OnDisconnected(Relay::DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnLeftLobby() override;
    void OnRoomList(const std::vector<Relay::RoomInfo>& rooms, const Relay::LobbyStatistics& statistics) override;
    void OnJoinedRoom(Relay::EntryRequest request) override;
    void OnRefused(Relay::EntryRequest request, Relay::Refusal refusal) override;
    void OnLeftRoom() override;
    void OnPlayerEntered(const Relay::PlayerPtr& player) override;
    void OnPlayerLeft(const Relay::PlayerPtr& player) override;
    void OnMasterSwitched(const Relay::PlayerPtr& master) override;
    void OnRoomProperties(const Relay::Properties& changes) override;
    void OnPlayerProperties(const Relay::PlayerPtr& player, const Relay::Properties& changes) override;
    void OnCreation(const Relay::Creation& creation) override;
    void OnCall(const Relay::RemoteCall& call) override;
    void OnState(int sender, const Relay::ViewState& state) override;

    // Null for an unknown id and for a view that no longer exists.
    NetworkView* FindView(int id) const;
    void SendStates();
    void AbandonRoomObjects();

    // Must stay declared before `client`, which is constructed with the clock in here.
    NetworkSettings settings;
    Relay::Client client;
    std::map<int, Ref<NetworkView>> views;
    // The local player's number in the room last joined. It is kept after leaving, and is -1 until
    // the first join.
    int actorInRoom = -1;
    // In unscaled seconds; 0 makes the first tick due at once.
    double nextTick = 0;
};

}  // namespace Ovyn
