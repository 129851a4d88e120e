/*
 * Takes the packets of all connected clients and turns them into what the server sends back, with
 * a lobby for each game version. A packet is checked against the sender's limits, handled here or
 * passed to the sender's room, and then charged for the replies it caused. Answers and drops
 * gather in one outbox, which the caller has to fetch. A broken rule is thrown as a Violation and
 * ends in the sender being dropped, while an ordinary refusal is just a reply. Time comes in from
 * the caller, and nothing here locks, so calls must not overlap.
 */
#include "services/relay/server/Hub.h"

#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "services/relay/server/Lobby.h"
#include "services/relay/server/RateLimit.h"
#include "services/relay/server/Violation.h"

namespace Ovyn::Relay {
namespace {

constexpr double kPublishPeriod = 0.25;  // s between two room-list updates
constexpr double kHelloDeadline = 30;    // s in which a new connection has to introduce itself

using Request = Wire::ClientMessage;

/// What a client may make the server send back to it. Dropping a connection and making a new one does not renew it.
struct ReplyAllowance {
    RateLimit All{Limits::kRepliedBytesPerSecond, Limits::kRepliedByteBurst};
    RateLimit Own{Limits::kOwnRepliedBytesPerSecond, Limits::kOwnRepliedByteBurst};

    // A full allowance is no different from a new one, so Tick can throw it away without giving
    // its address anything.
    bool IsFull(double now) const {
        return All.Covers(Limits::kRepliedByteBurst, now) && Own.Covers(Limits::kOwnRepliedByteBurst, now);
    }
};

struct Guest {
    PeerId Peer;
    double ConnectedAt;
    std::string From;
    RateLimit Messages{Limits::kMessagesPerSecond, Limits::kMessageBurst};
    RateLimit Bytes{Limits::kBytesPerSecond, Limits::kByteBurst};
    ReplyAllowance Replies = {};
    std::string GameVersion = {};
    std::string UserId = {};  ///< Empty until the guest has said hello.
    // Null outside a room, and cleared by Unseat before the lobby may close the room. Actor keeps
    // its old number then, so it means something only while this is set.
    Room* CurrentRoom = nullptr;
    int Actor = kRoomActor;
};

Wire::ClockReading Answer(const Wire::ClockProbe& probe, double now) {
    Wire::ClockReading reading;
    reading.set_client_time(probe.client_time());
    reading.set_server_time(now);
    return reading;
}

}  // namespace

class Hub::State {
public:
    explicit State(const HubOptions& options) : options(options) {
        // The handler is one for the whole process, so protobuf stays silent for other code as
        // well.
        google::protobuf::SetLogHandler(nullptr);  // It would let any client write to our log.
    }

    void Connect(PeerId peer, double now, const std::string& from) {
        if (std::ssize(guests) >= options.MaxClients) {
            outbox.Drops.push_back({peer, DisconnectCause::ServerFull, "the server is full"});
            return;
        }
        Guest& guest = guests.emplace(peer, Guest{peer, now, from}).first->second;
        if (const auto left = leftReplies.find(from); left != leftReplies.end()) {
            guest.Replies = left->second;
            leftReplies.erase(left);
        }
    }

    void Receive(PeerId peer, std::string_view packet, double now) {
        lastNow = now;
        const auto guest = guests.find(peer);
        if (guest == guests.end()) return;
        try {
            Request request = Parse(guest->second, packet, now);
            // The outbox may still hold packets of earlier requests. If it holds 4 and this
            // request adds 2, those at index 4 and 5 are looked at.
            const std::size_t firstReply = outbox.Packets.size();
            Handle(guest->second, std::move(request), now);
            ChargeReplies(guest->second, firstReply, now);
        } catch (const Violation& violation) {
            // Drop erases the guest, so the iterator must not be used after this.
            Drop(peer, violation.Cause, violation.what(), now);
        }
    }

    // A second call for the same peer finds no guest and does nothing, which Drop followed by
    // TakeOutbox relies on. The room and the lobby let go of the peer before the guest is erased,
    // because both steps still read its record.
    void Forget(PeerId peer, bool keepSeat, double now) {
        const auto guest = guests.find(peer);
        if (guest == guests.end()) return;
        if (guest->second.CurrentRoom) Unseat(guest->second, keepSeat, now);
        LobbyOf(guest->second).StopWatching(peer);
        if (!guest->second.From.empty()) leftReplies.insert_or_assign(guest->second.From, guest->second.Replies);
        guests.erase(guest);
    }

    void Tick(double now) {
        lastNow = now;
        if (now < nextPublishing) return;
        nextPublishing = now + kPublishPeriod;
        for (auto& [version, lobby] : lobbies) lobby.Publish(now);
        std::erase_if(lobbies, [](const auto& entry) { return entry.second.IsDeserted(); });
        std::erase_if(leftReplies, [now](const auto& entry) { return entry.second.IsFull(now); });
        DropStrangers(now);
    }

    // These pieces go out outside Receive, so ChargeReplies does not see them; Seat has charged
    // for the whole greeting beforehand.
    void Continue(const std::function<std::size_t(PeerId)>& roomFor) {
        for (auto& [peer, guest] : guests) {
            if (guest.CurrentRoom && guest.CurrentRoom->IsGreeting(guest.Actor)) {
                guest.CurrentRoom->ContinueGreeting(guest.Actor, roomFor(peer));
            }
        }
    }

    /// A room drops a player who cannot keep up with it; the player goes from here as well.
    Outbox TakeOutbox() {
        // Forgetting a player can make a room drop another, which lengthens the list and may move
        // it. Hence the index, and the size read anew at each step.
        for (std::size_t drop = 0; drop < outbox.Drops.size(); ++drop) Forget(outbox.Drops[drop].Peer, false, lastNow);
        return std::exchange(outbox, {});
    }

private:
    // The limits come before the parsing, so a packet that exceeds one is not parsed at all.
    static Request Parse(Guest& guest, std::string_view packet, double now) {
        RequireWithinLimit(packet.size() <= Limits::kClientPacketBytes, "a packet is too large");
        RequireWithinLimit(guest.Messages.Spend(1, now), "too many messages");
        RequireWithinLimit(guest.Bytes.Spend(static_cast<double>(packet.size()), now), "too many bytes");
        Request request;
        RequireWellFormed(request.ParseFromArray(packet.data(), static_cast<int>(packet.size())), "unreadable packet");
        return request;
    }

    /// A small request can ask for much (a room's contents, the room list), so what comes back counts as well.
    void ChargeReplies(Guest& guest, std::size_t firstReply, double now) const {
        double bytes = 0;
        double ownBytes = 0;  // held only by the outbox, so not shared with the room or the lobby
        for (std::size_t index = firstReply; index < outbox.Packets.size(); ++index) {
            const Outbox::Packet& packet = outbox.Packets[index];
            if (std::ranges::find(packet.Receivers, guest.Peer) == packet.Receivers.end()) continue;
            const auto size = static_cast<double>(packet.Bytes->size());
            bytes += size;
            // The count has to be read while the packet still lies in the outbox. With 300 bytes
            // of its own and a shared list of 5000, the guest pays 5300 from All and 300 from Own.
            if (packet.Bytes.use_count() == 1) ownBytes += size;
        }
        RequireWithinLimit(guest.Replies.All.Spend(bytes, now), "too much asked for");
        RequireWithinLimit(guest.Replies.Own.Spend(ownBytes, now), "too much asked for");
    }

    void Handle(Guest& guest, Request request, double now) {
        // Both sides must agree: without a user id the message has to be a hello, and with one it
        // must not be.
        RequireWellFormed(request.has_hello() == guest.UserId.empty(), "hello must come first, and once");
        switch (request.kind_case()) {
            case Request::kHello: return Welcome(guest, request.hello(), now);
            case Request::kClockProbe: return TellTime(guest, request.clock_probe(), now);
            case Request::kJoinLobby: return JoinLobby(guest);
            case Request::kCreateRoom: return CreateRoom(guest, request.create_room(), now);
            case Request::kJoinRoom: return JoinRoom(guest, request.join_room(), now);
            case Request::kJoinRandomRoom: return JoinRandomRoom(guest, request.join_random_room(), now);
            case Request::kLeaveRoom: return LeaveRoom(guest, request.leave_room(), now);
            default: return HandleInRoom(guest, std::move(request), now);
        }
    }

    static void HandleInRoom(const Guest& guest, Request request, double now) {
        // A kind that this server's protocol does not know parses as not set, and costs the sender
        // its connection even outside a room.
        RequireWellFormed(request.kind_case() != Request::KIND_NOT_SET, "unknown message");
        if (!guest.CurrentRoom) return;  // An unreliable packet can arrive after its sender has left.
        Room& room = *guest.CurrentRoom;
        // What the game says in its room, not what the client library says by itself, such as clock probes.
        room.Hear(guest.Actor, now);
        switch (request.kind_case()) {
            case Request::kStates: return room.Forward(guest.Actor, std::move(*request.mutable_states()));
            case Request::kCall: return room.Forward(guest.Actor, std::move(*request.mutable_call()));
            case Request::kCreation: return room.Create(guest.Actor, std::move(*request.mutable_creation()));
            case Request::kRoomChange: return room.ChangeProperties(guest.Actor, request.room_change());
            case Request::kPlayerChange: return room.ChangePlayer(guest.Actor, request.player_change());
            case Request::kMasterChange: return room.RequestMaster(guest.Actor, request.master_change(), now);
            default: return;
        }
    }

    void Welcome(Guest& guest, const Wire::Hello& hello, double now) {
        RequireShortName(hello.game_version());
        // This picks the lobby for as long as the guest stays, since Handle lets no second hello
        // through.
        guest.GameVersion = hello.game_version();
        guest.UserId = UserIdOf(hello.secret());

        Wire::ServerMessage message;
        message.mutable_welcome()->set_user_id(guest.UserId);
        *message.mutable_welcome()->mutable_clock_reading() = Answer(hello.clock_probe(), now);
        Reply(guest, message);
    }

    void TellTime(const Guest& guest, const Wire::ClockProbe& probe, double now) {
        Wire::ServerMessage message;
        *message.mutable_clock_reading() = Answer(probe, now);
        // A lost reading is not worth sending again, as the delay would count as part of its round
        // trip.
        Reply(guest, message, Delivery::Unreliable);
    }

    void JoinLobby(const Guest& guest) {
        // Asking from inside a room has no effect. Together with Seat, which ends the watching,
        // this keeps a guest from doing both at once.
        if (!guest.CurrentRoom) LobbyOf(guest).Watch(guest.Peer);
    }

    void CreateRoom(Guest& guest, const Wire::CreateRoom& request, double now) {
        RequireFreeToEnter(guest, request.nick_name());
        Lobby& lobby = LobbyOf(guest);
        if (lobby.Find(request.name())) return Refuse(guest, Refusal::RoomExists);
        if (lobby.RoomCount() >= options.MaxRoomsPerVersion) return Refuse(guest, Refusal::TooManyRooms);
        Seat(guest, lobby.Open(request), request.nick_name(), now);
    }

    void JoinRoom(Guest& guest, const Wire::JoinRoom& request, double now) {
        RequireFreeToEnter(guest, request.nick_name());
        Room* room = LobbyOf(guest).Find(request.name());
        if (!room) return Refuse(guest, Refusal::NoSuchRoom);
        if (const auto refusal = room->RefusalFor(guest.UserId, request.pin(), now)) return Refuse(guest, *refusal);
        Seat(guest, *room, request.nick_name(), now);
    }

    void JoinRandomRoom(Guest& guest, const Wire::JoinRandomRoom& request, double now) {
        RequireFreeToEnter(guest, request.nick_name());
        // Seat does not ask the room again, so FindMatch alone decides here whether this user may
        // enter.
        Room* room = LobbyOf(guest).FindMatch(request, guest.UserId);
        if (!room) return Refuse(guest, Refusal::NoMatch);
        Seat(guest, *room, request.nick_name(), now);
    }

    void LeaveRoom(Guest& guest, const Wire::LeaveRoom& request, double now) {
        RequireWellFormed(guest.CurrentRoom != nullptr, "leaving without a room");
        Unseat(guest, request.keep_seat(), now);
        Wire::ServerMessage message;
        message.mutable_left();
        Reply(guest, message);
    }

    static void RequireFreeToEnter(const Guest& guest, std::string_view nickName) {
        RequireWellFormed(!guest.CurrentRoom, "entering a second room");
        RequireShortName(nickName);
    }

    void Seat(Guest& guest, Room& room, const std::string& nickName, double now) {
        // The greeting goes out a piece at a time, after this request has been charged for what else it brought.
        const auto greeting = static_cast<double>(room.ReplayBytes());
        // Nothing about the guest's place has changed yet, so if this throws, there is no room to
        // remove the guest from.
        RequireWithinLimit(guest.Replies.All.Spend(greeting, now), "too much asked for");
        LobbyOf(guest).StopWatching(guest.Peer);
        guest.CurrentRoom = &room;
        guest.Actor = room.Admit(guest.Peer, guest.UserId, nickName, now);
    }

    void Unseat(Guest& guest, bool keepSeat, double now) {
        // The pointer is cleared first because CloseIfEmpty may end the room, which must not be
        // touched after that.
        Room& room = *std::exchange(guest.CurrentRoom, nullptr);
        room.Remove(guest.Actor, keepSeat, now);
        LobbyOf(guest).CloseIfEmpty(room);
    }

    void Refuse(const Guest& guest, Refusal refusal) {
        Wire::ServerMessage message;
        message.mutable_refused()->set_reason(static_cast<std::int32_t>(refusal));
        Reply(guest, message);
    }

    void Reply(const Guest& guest, const Wire::ServerMessage& message, Delivery how = Delivery::Reliable) {
        outbox.Packets.push_back({{guest.Peer}, Share(message.SerializeAsString()), how});
    }

    void Drop(PeerId peer, DisconnectCause cause, std::string reason, double now) {
        outbox.Drops.push_back({peer, cause, std::move(reason)});
        Forget(peer, false, now);
    }

    void DropStrangers(double now) {
        // Drop erases from guests, so the peers are gathered before one is dropped. A guest
        // connected at 100 may still say hello at 130, as only more than 30 s counts.
        std::vector<PeerId> strangers;
        for (const auto& [peer, guest] : guests) {
            if (guest.UserId.empty() && now - guest.ConnectedAt > kHelloDeadline) strangers.push_back(peer);
        }
        for (PeerId peer : strangers) Drop(peer, DisconnectCause::Timeout, "no hello", now);
    }

    // Guests of different versions get different lobbies and so cannot meet in a room. A map
    // leaves its entries in place when others come or go, so the reference holds until this lobby
    // itself is erased in Tick.
    Lobby& LobbyOf(const Guest& guest) { return lobbies.try_emplace(guest.GameVersion, outbox).first->second; }

    HubOptions options;
    // Declared before the lobbies, which are handed it, so that it is destroyed after them.
    Outbox outbox;
    std::unordered_map<PeerId, Guest> guests;
    std::map<std::string, Lobby> lobbies;
    double nextPublishing = 0;
    // TakeOutbox is given no time, so it forgets dropped players as of the last packet or tick.
    double lastNow = 0;
    /// By address, what the last client to leave from there had left of its allowance, until it would be full again.
    std::unordered_map<std::string, ReplyAllowance> leftReplies;
};

Hub::Hub(const HubOptions& options) : state(std::make_unique<State>(options)) {}

Hub::~Hub() = default;

void Hub::Connect(PeerId peer, double now, const std::string& from) {
    state->Connect(peer, now, from);
}

void Hub::Receive(PeerId peer, std::string_view packet, double now) {
    state->Receive(peer, packet, now);
}

void Hub::Disconnect(PeerId peer, DisconnectCause cause, double now) {
    // Whoever leaves on purpose gives up the seat; with another cause, such as Timeout, the room
    // is asked to keep it.
    const bool byChoice = cause == DisconnectCause::ClientRequest || cause == DisconnectCause::ApplicationQuit;
    state->Forget(peer, !byChoice, now);
}

void Hub::Tick(double now) {
    state->Tick(now);
}

void Hub::Continue(const std::function<std::size_t(PeerId)>& roomFor) {
    state->Continue(roomFor);
}

// Has to be called regularly, since a player whom a room has dropped stays a guest until then.
Outbox Hub::TakeOutbox() {
    return state->TakeOutbox();
}

}  // namespace Ovyn::Relay
