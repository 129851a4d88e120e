#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <variant>

#include "services/relay/Clock.h"
#include "services/relay/client/ClientListener.h"
#include "services/relay/client/Link.h"
#include "services/relay/client/ServerClock.h"

namespace Ovyn::Relay {

namespace Wire {
class ClientMessage;
class ServerMessage;
}  // namespace Wire

enum class ClientState { Disconnected, Connecting, Ready, EnteringRoom, InRoom, LeavingRoom };

std::string_view NameOf(ClientState state);

/// One player's side of the relay: sends requests, mirrors the room, and tells a listener what happens.
///
/// A request that does not fit the state is not sent and answers false. Listeners are called from Poll, except where
/// a function says otherwise.
class Client {
public:
    Client(ClientListener& listener, Clock clock);
    ~Client();

    void Connect(std::unique_ptr<Link> link, std::string gameVersion);
    /// Ends the connection before it returns, which takes as long as the server needs to confirm, a second at most.
    /// The listener hears of it from the next poll.
    void Disconnect(DisconnectCause cause = DisconnectCause::ClientRequest);

    /// Reads the link and delivers what has arrived.
    void Poll();
    void Flush();

    /// While paused the connection stays alive, states are discarded and everything else waits in order.
    void SetPaused(bool value) { paused = value; }
    bool IsPaused() const { return paused; }

    bool JoinLobby();
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name, const std::string& pin = {});
    bool JoinRandomRoom(const Properties& expected, int expectedMaxPlayers);
    bool LeaveRoom(bool keepSeat);

    void SetNickName(std::string name);
    /// Master client only. The room changes when the server confirms it.
    bool SetRoomProperties(const Properties& changes);
    /// Changes the local player at once; the listener is told when the server confirms it. They last for one room.
    bool SetPlayerProperties(const Properties& changes);
    /// Asks for the master's role, which the server grants only to the player next after the master.
    bool RequestMaster();

    /// Announces an object to the others and fills in its view id and owner. Only the master creates for the room.
    bool Announce(Creation& creation, bool roomOwned);
    /// With All and AllBuffered the listener gets the local copy before this returns.
    bool Call(RemoteCall call, CallTarget target);
    bool Call(const RemoteCall& call, int receiver);
    bool SendStates(const std::vector<ViewState>& states);

    ClientState State() const { return state; }
    bool IsConnectedAndReady() const { return state == ClientState::Ready || state == ClientState::InRoom; }
    bool InLobby() const { return inLobby; }
    /// The lobby's rooms by name, as last heard of.
    const std::map<std::string, RoomInfo>& ListedRooms() const { return listedRooms; }
    bool InRoom() const { return state == ClientState::InRoom; }
    bool IsMaster() const { return InRoom() && room.MasterActorNumber == localPlayer->ActorNumber; }
    /// Null outside a room.
    const RoomState* CurrentRoom() const { return InRoom() ? &room : nullptr; }
    PlayerPtr LocalPlayer() const { return localPlayer; }
    /// Seconds on the server's clock.
    double ServerTime() const { return serverClock.At(clock()); }
    /// Over all connections so far.
    Traffic Totals() const;

private:
    /// Turns the server's messages into changes of the state below and calls of the listener.
    friend class Inbound;

    using Arrival = std::variant<std::unique_ptr<Wire::ServerMessage>, DisconnectCause>;

    void Accept(const SocketEvent& event);
    void AcceptPacket(const std::string& packet);
    void DeliverBacklog();
    void SayHello();
    void SendNickName();
    void ProbeClock();
    void CloseLink(DisconnectCause cause);
    void ForgetSession();
    void ForgetRoom();

    bool RequestEntry(EntryRequest request, const Wire::ClientMessage& message);
    bool SendInRoom(const Wire::ClientMessage& message, Delivery delivery = Delivery::Reliable);
    void Send(const Wire::ClientMessage& message, Delivery delivery = Delivery::Reliable);

    ClientListener& listener;
    Clock clock;
    const std::string secret;
    std::string gameVersion;
    std::unique_ptr<Link> link;
    Traffic earlierTraffic;

    ClientState state = ClientState::Disconnected;
    bool paused = false;
    std::deque<Arrival> backlog;
    ServerClock serverClock;
    double probedAt = 0;

    bool inLobby = false;
    std::map<std::string, RoomInfo> listedRooms;
    EntryRequest entryRequest = EntryRequest::Join;

    RoomState room;
    std::shared_ptr<Player> localPlayer;
    int creations = 0;
    std::uint32_t sentTick = 0;
    std::map<int, std::uint32_t> newestTicks;  ///< By sender.
};

}  // namespace Ovyn::Relay
