/*
 * Holds one player's session: requests become protobuf messages for the link, and arrivals become
 * listener calls. Poll passes link events through Accept into the backlog, and DeliverBacklog
 * hands them on in order to Inbound, which updates the state before it reports. Because arrival
 * and delivery are separate, a paused client still reads its link. Listener handlers may call back
 * into the client at nearly any point, so state is settled before they run and checked again
 * afterwards.
 */
#include "services/relay/client/Client.h"

#include <utility>

#include "services/relay/Secrets.h"
#include "services/relay/client/Inbound.h"
#include "services/relay/client/WireForms.h"

namespace Ovyn::Relay {
namespace {

constexpr std::size_t kMaxBacklog = 200'000;  // messages held while paused

}  // namespace

std::string_view NameOf(ClientState state) {
    switch (state) {
        case ClientState::Disconnected: return "Disconnected";
        case ClientState::Connecting: return "Connecting";
        case ClientState::Ready: return "Ready";
        case ClientState::EnteringRoom: return "EnteringRoom";
        case ClientState::InRoom: return "InRoom";
        case ClientState::LeavingRoom: return "LeavingRoom";
    }
    return "Unknown";
}

// The secret and the local player are made once and outlive connections, so each hello carries the
// same secret and a nickname set before connecting is kept.
Client::Client(ClientListener& listener, Clock clock)
    : listener(listener), clock(std::move(clock)), secret(NewSecret()), localPlayer(std::make_shared<Player>()) {
    localPlayer->IsLocal = true;
}

Client::~Client() {
    CloseLink(DisconnectCause::ApplicationQuit);
}

void Client::Connect(std::unique_ptr<Link> newLink, std::string version) {
    CloseLink(DisconnectCause::ClientRequest);
    // This also drops a disconnection that was queued but not yet reported, so the listener does
    // not hear of the old link after the new one has begun. It sets Disconnected too, so
    // Connecting has to come after it.
    ForgetSession();
    link = std::move(newLink);
    gameVersion = std::move(version);
    serverClock = {};
    state = ClientState::Connecting;
}

void Client::Disconnect(DisconnectCause cause) {
    if (state == ClientState::Disconnected) return;
    CloseLink(cause);
    ForgetSession();
    // Queued after ForgetSession, which empties the backlog. If the link was already lost and its
    // cause still waits, this cause replaces it and the listener hears of one disconnection.
    backlog.emplace_back(cause);
}

void Client::Poll() {
    if (link) {
        for (const SocketEvent& event : link->Poll()) Accept(event);
    }
    // Runs without a link too, since a queued disconnection is delivered after its link is gone.
    DeliverBacklog();
    ProbeClock();
}

void Client::Flush() {
    if (link) link->Flush();
}

bool Client::JoinLobby() {
    // The state stays Ready; the client counts as in the lobby once the first room list is
    // delivered.
    if (state != ClientState::Ready) return false;
    Wire::ClientMessage message;
    message.mutable_join_lobby();
    Send(message);
    return true;
}

bool Client::CreateRoom(const std::string& name, const RoomOptions& options) {
    Wire::ClientMessage message;
    Wire::CreateRoom& request = *message.mutable_create_room();
    request.set_name(name);
    request.set_nick_name(localPlayer->NickName);
    request.set_max_players(options.MaxPlayers);
    *request.mutable_properties() = ToWire(options.CustomProperties);
    request.mutable_listed_keys()->Add(options.ListedKeys.begin(), options.ListedKeys.end());
    if (options.Pin) request.set_pin(*options.Pin);
    request.set_seat_keeping_ms(options.SeatKeepingMs);
    return RequestEntry(EntryRequest::Create, message);
}

bool Client::JoinRoom(const std::string& name, const std::string& pin) {
    Wire::ClientMessage message;
    Wire::JoinRoom& request = *message.mutable_join_room();
    request.set_name(name);
    request.set_nick_name(localPlayer->NickName);
    request.set_pin(pin);
    return RequestEntry(EntryRequest::Join, message);
}

bool Client::JoinRandomRoom(const Properties& expected, int expectedMaxPlayers) {
    Wire::ClientMessage message;
    Wire::JoinRandomRoom& request = *message.mutable_join_random_room();
    request.set_nick_name(localPlayer->NickName);
    *request.mutable_expected_properties() = ToWire(expected);
    request.set_expected_max_players(expectedMaxPlayers);
    return RequestEntry(EntryRequest::JoinRandom, message);
}

bool Client::LeaveRoom(bool keepSeat) {
    Wire::ClientMessage message;
    message.mutable_leave_room()->set_keep_seat(keepSeat);
    if (!SendInRoom(message)) return false;
    // From here Inbound ignores everything but the server's confirmation, so late calls and states
    // of the old room reach nobody.
    state = ClientState::LeavingRoom;
    // A paused client would leave that confirmation in the backlog and stay in LeavingRoom.
    paused = false;
    return true;
}

void Client::SetNickName(std::string name) {
    if (name == localPlayer->NickName) return;
    localPlayer->NickName = std::move(name);
    // Outside a room this sends nothing, and the name travels with the next entry request. A
    // change made while entering is caught up by Inbound once the room is joined.
    SendNickName();
}

bool Client::SetRoomProperties(const Properties& changes) {
    Wire::ClientMessage message;
    *message.mutable_room_change()->mutable_properties() = ToWire(changes);
    return IsMaster() && SendInRoom(message);
}

bool Client::SetPlayerProperties(const Properties& changes) {
    Wire::ClientMessage message;
    *message.mutable_player_change()->mutable_properties() = ToWire(changes);
    if (!SendInRoom(message)) return false;
    // Applied only after the request was accepted, so a refusal leaves the player as it was.
    localPlayer->CustomProperties.Apply(changes);
    return true;
}

bool Client::RequestMaster() {
    Wire::ClientMessage message;
    message.mutable_master_change()->set_master(localPlayer->ActorNumber);
    return SendInRoom(message);
}

bool Client::Announce(Creation& creation, bool roomOwned) {
    if (!InRoom() || (roomOwned && !IsMaster()) || creations + 1 >= kViewsPerActor) return false;
    // Every actor has its own block of ids, so clients can number objects without asking the
    // server. If kViewsPerActor were 1000, the first object of actor 3 would be 3001 and the last
    // 3999; the check above stops before 4000, where the block of actor 4 begins. Objects owned by
    // the room use their creator's block too.
    creation.View = localPlayer->ActorNumber * kViewsPerActor + ++creations;
    creation.Owner = roomOwned ? kRoomActor : localPlayer->ActorNumber;
    Wire::ClientMessage message;
    *message.mutable_creation() = ToWire(creation);
    return SendInRoom(message);
}

bool Client::Call(RemoteCall call, CallTarget target) {
    Wire::ClientMessage message;
    // The assignment yields the call inside the message, so the flags below are set there and not
    // on a copy.
    Wire::Call& wire = *message.mutable_call() = ToWire(call);
    wire.set_echo(target == CallTarget::AllViaServer || target == CallTarget::AllBufferedViaServer);
    wire.set_buffered(target == CallTarget::AllBuffered || target == CallTarget::AllBufferedViaServer);
    if (!SendInRoom(message)) return false;
    // The two targets via the server ask for an echo instead, and their local call arrives through
    // Poll in the server's order.
    if (target == CallTarget::All || target == CallTarget::AllBuffered) {
        call.Sender = localPlayer->ActorNumber;
        listener.OnCall(call);
    }
    return true;
}

bool Client::Call(const RemoteCall& call, int receiver) {
    Wire::ClientMessage message;
    *message.mutable_call() = ToWire(call);
    message.mutable_call()->set_receiver(receiver);
    return room.Find(receiver) && SendInRoom(message);
}

bool Client::SendStates(const std::vector<ViewState>& states) {
    Wire::ClientMessage message;
    Wire::StateBatch& batch = *message.mutable_states();
    // Inbound starts each sender at tick 0 and drops what is not newer, so numbering begins at 1.
    // The counter is not reset between rooms.
    batch.set_tick(++sentTick);
    for (const ViewState& state : states) {
        Wire::ViewState& wire = *batch.add_views();
        wire.set_view(state.View);
        wire.set_values(Encode(state.State));
    }
    return SendInRoom(message, Delivery::Unreliable);
}

Traffic Client::Totals() const {
    const Traffic current = link ? link->Totals() : Traffic{};
    return {earlierTraffic.BytesReceived + current.BytesReceived, earlierTraffic.BytesSent + current.BytesSent};
}

void Client::Accept(const SocketEvent& event) {
    // Events left over from the same poll are dropped once a handler or a bad packet has closed
    // the link.
    if (!link) return;
    switch (event.What) {
        // The hello goes first, so that nothing a handler sends can precede it.
        case SocketEvent::Kind::Connected: SayHello(); return listener.OnConnected();
        case SocketEvent::Kind::Packet: return AcceptPacket(event.Packet);
        case SocketEvent::Kind::Disconnected:
            // It waits its turn like a message, so that a scene that is still loading hears of it once it listens.
            CloseLink(event.Cause);
            backlog.emplace_back(event.Cause);
            return;
    }
}

void Client::AcceptPacket(const std::string& packet) {
    auto message = std::make_unique<Wire::ServerMessage>();
    if (!message->ParseFromString(packet)) return Disconnect(DisconnectCause::ProtocolError);
    if (backlog.size() >= kMaxBacklog) return Disconnect(DisconnectCause::OperationLimit);

    // Clock readings are used on arrival, because time spent in a paused backlog would look like
    // travel time. A welcome is queued as well, since Inbound needs it to reach Ready.
    if (message->has_welcome() || message->has_clock_reading()) {
        const auto& reading = message->has_welcome() ? message->welcome().clock_reading() : message->clock_reading();
        serverClock.Add(reading.client_time(), reading.server_time(), clock());
    }
    const bool staleByThen = message->has_clock_reading() || (paused && message->has_states());
    if (!staleByThen) backlog.emplace_back(std::move(message));
}

void Client::DeliverBacklog() {
    while (!paused && !backlog.empty()) {
        // Taken out before delivery, because a handler may disconnect or reconnect, and both clear
        // the backlog. The loop also asks for `paused` each time, so a handler that pauses stops
        // the very next message.
        const Arrival arrival = std::move(backlog.front());
        backlog.pop_front();
        if (const auto* cause = std::get_if<DisconnectCause>(&arrival)) {
            // Comes before the listener, whose handler may connect again at once; done later, it
            // would wipe out the new session.
            ForgetSession();
            listener.OnDisconnected(*cause);
        } else {
            Inbound(*this).Deliver(*std::get<0>(arrival));
        }
    }
}

void Client::SayHello() {
    Wire::ClientMessage message;
    Wire::Hello& hello = *message.mutable_hello();
    hello.set_game_version(gameVersion);
    hello.set_secret(secret);
    probedAt = clock();
    hello.mutable_clock_probe()->set_client_time(probedAt);
    Send(message);
}

void Client::SendNickName() {
    Wire::ClientMessage message;
    message.mutable_player_change()->set_nick_name(localPlayer->NickName);
    SendInRoom(message);
}

void Client::ProbeClock() {
    const bool welcomed = state != ClientState::Disconnected && state != ClientState::Connecting;
    if (!welcomed || clock() < probedAt + serverClock.ProbePeriod()) return;
    probedAt = clock();
    Wire::ClientMessage message;
    message.mutable_clock_probe()->set_client_time(probedAt);
    // A lost probe is not worth resending, as the next one replaces it and a late copy would
    // measure the delay.
    Send(message, Delivery::Unreliable);
    Flush();  // Time spent waiting here would count as distance to the server.
}

void Client::CloseLink(DisconnectCause cause) {
    if (!link) return;
    link->Close(cause);
    // Totals already contains the earlier sum, so this assigns rather than adds, while the link
    // still exists. With 100 bytes from before and 40 on this link it becomes 140, and Totals
    // still answers 140 without the link.
    earlierTraffic = Totals();
    link.reset();
}

void Client::ForgetSession() {
    ForgetRoom();
    state = ClientState::Disconnected;
    paused = false;
    inLobby = false;
    listedRooms.clear();
    backlog.clear();
}

void Client::ForgetRoom() {
    room = {};
    localPlayer->ActorNumber = -1;
    localPlayer->CustomProperties.clear();
    // Ids are built on the actor number, which is assigned anew with each room, so the count can
    // restart.
    creations = 0;
    newestTicks.clear();
}

bool Client::RequestEntry(EntryRequest request, const Wire::ClientMessage& message) {
    if (state != ClientState::Ready) return false;
    state = ClientState::EnteringRoom;
    // Kept because the listener is told which request was answered, and Inbound reads it from here
    // for both success and refusal.
    entryRequest = request;
    Send(message);
    return true;
}

bool Client::SendInRoom(const Wire::ClientMessage& message, Delivery delivery) {
    if (!InRoom()) return false;
    Send(message, delivery);
    return true;
}

void Client::Send(const Wire::ClientMessage& message, Delivery delivery) {
    // Without a link the message is dropped. That can happen between the loss of a link and the
    // delivery of its cause, while the state is still the old one.
    if (link) link->Send(message.SerializeAsString(), delivery);
}

}  // namespace Ovyn::Relay
