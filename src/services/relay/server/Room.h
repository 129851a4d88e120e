#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/relay/Secrets.h"
#include "services/relay/relay.pb.h"
#include "services/relay/server/Outbox.h"
#include "services/relay/server/RateLimit.h"

namespace Ovyn::Relay {

using WireProperties = google::protobuf::Map<std::string, std::string>;

/// One room on the server: its players, properties and objects, and who may change which.
///
/// A request that an honest client can make a moment too late (it is no longer the master, the object has gone) is
/// ignored. One that no honest client makes throws a Violation.
class Room {
public:
    Room(const Wire::CreateRoom& request, Outbox& outbox);

    /// Counts a wrong PIN against the room's allowance, and tries none once that is spent.
    std::optional<Refusal> RefusalFor(const std::string& userId, std::string_view pin, double now);
    bool Matches(const Wire::JoinRandomRoom& request, const std::string& userId) const;

    /// Seats a player that the room does not refuse, and returns its actor number.
    int Admit(PeerId peer, const std::string& userId, const std::string& nickName, double now);
    void Remove(int actor, bool keepSeat, double now);
    /// Frees expired seats, and grants a takeover once the master has been silent for long enough.
    void Review(double now);

    /// Notes that the server has heard from a player.
    void Hear(int actor, double now);
    void ChangeProperties(int actor, const Wire::RoomChange& change);
    void ChangePlayer(int actor, Wire::PlayerChange change);
    /// The master may hand its role to anyone in the room; the player after it may take it once the master is silent.
    void RequestMaster(int actor, const Wire::MasterChange& request, double now);
    void Create(int actor, Wire::Creation creation);
    void Forward(int actor, Wire::Call call);
    void Forward(int actor, Wire::StateBatch batch);

    const std::string& Name() const { return name; }
    bool IsEmpty() const { return members.empty(); }
    int TakenSeats() const;
    Wire::RoomListing Listing() const;
    /// Whether the listing has changed since the last time this was asked.
    bool TakeListingChange();

    /// What a joiner is sent of the room's creations and buffered calls.
    std::size_t ReplayBytes() const;
    bool IsGreeting(int actor) const;
    /// Sends a joiner more of the room, up to `budget` bytes, and then what waited behind it.
    void ContinueGreeting(int actor, std::size_t budget);

private:
    /// A late joiner takes in what the room holds a piece at a time, as fast as it acknowledges it, so that its
    /// queue costs the server little. Whatever else it is sent meanwhile waits behind, in order.
    struct Greeting {
        std::uint64_t Next;  ///< The sequence number of the first replay that it has yet to be sent.
        std::uint64_t Last;  ///< Of the newest replay when it joined; newer ones reach it as they are made.
        std::vector<SharedBytes> Waiting = {};
        std::size_t WaitingBytes = 0;
    };

    struct Member {
        PeerId Peer;
        Wire::Player Player;
        std::optional<Greeting> Greeting = {};
    };

    /// What one player, or the room itself, has left for late joiners.
    struct Holdings {
        int Objects = 0;
        std::size_t Bytes = 0;
    };

    /// A creation or a buffered call, ready to be replayed. It lasts as long as both its holder and its view.
    struct Replay {
        std::uint64_t Sequence;
        int Holder;
        int View;
        SharedBytes Packet;
    };

    std::optional<Refusal> SeatRefusalFor(const std::string& userId) const;
    int NextActorAfter(int actor) const;
    void MakeMaster(int actor, double now);
    std::optional<int> OwnerOf(int view) const;
    bool Controls(int actor, int view) const;
    WireProperties ListedOf(const WireProperties& all) const;
    void RequireBounded(const WireProperties& all) const;

    void Greet(int actor);
    void KeepForReplay(int holder, int view, const Wire::ServerMessage& message);
    void DiscardHoldingsOf(int actor);
    void SendTo(int actor, SharedBytes packet);
    /// Sends at once, or behind the member's greeting.
    void Deliver(Member& member, const SharedBytes& packet, Delivery how = Delivery::Reliable);
    void Broadcast(const Wire::ServerMessage& message, int except = kRoomActor, Delivery how = Delivery::Reliable);

    Outbox& outbox;
    std::string name;
    int maxPlayers;
    double seatKeepingSeconds;
    std::optional<PinLock> lock;
    RateLimit pinGuesses{Limits::kPinGuessesPerSecond, Limits::kPinGuessBurst};
    int wrongPins = 0;
    int untriedPins = 0;  ///< Since the last wrong PIN that was logged.
    std::vector<std::string> listedKeys;
    WireProperties properties;
    bool listingChanged = false;

    std::map<int, Member> members;
    std::map<std::string, double> keptSeats;  ///< User id to the time at which its seat is given up.
    int lastActor = kRoomActor;
    int master = kRoomActor;
    double masterHeardAt = 0;
    std::optional<int> takeover;  ///< The player after the master, who asked while the master still spoke.

    std::map<int, int> viewOwners;
    std::map<int, Holdings> holdings;
    std::vector<Replay> replays;
    std::uint64_t lastSequence = 0;
};

}  // namespace Ovyn::Relay
