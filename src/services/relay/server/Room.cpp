/*
 * Decides what each player may do in a room and queues the results in the shared outbox; nothing
 * goes to the network from here. Changes are checked before they are stored, then stamped with
 * their sender and broadcast. Creations and buffered calls are also kept as numbered replays,
 * which a late joiner receives in pieces while newer packets wait behind them. The caller supplies
 * the time, and has to call Review regularly for kept seats to expire and pending takeovers to be
 * granted.
 */
#include "services/relay/server/Room.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "services/relay/server/Violation.h"

namespace Ovyn::Relay {
namespace {

constexpr std::size_t kBytesPerEntry = 32;   // what holding an entry costs beyond its content
constexpr double kMasterSilenceSeconds = 2;  // the takeover's wait on the clients, measured here as well
/// What the room may send a joiner while it is still taking the room in; beyond it the joiner cannot keep up.
constexpr std::size_t kWaitingBytes = 4 * Limits::kKiB * Limits::kKiB;

// The fixed cost per entry keeps many tiny properties from counting as almost nothing: a 3-byte
// key with a 3-byte value counts as 38 bytes.
std::size_t SizeOf(const WireProperties& properties) {
    std::size_t bytes = 0;
    for (const auto& [key, value] : properties) bytes += key.size() + value.size() + kBytesPerEntry;
    return bytes;
}

// Works on its own copy, so a key that is refused halfway leaves the caller's properties as they
// were. An empty value removes its key, which means that no stored value is ever empty.
WireProperties Merged(WireProperties properties, const WireProperties& changes) {
    for (const auto& [key, value] : changes) {
        RequireShortName(key);
        if (value.empty()) {
            properties.erase(key);
        } else {
            properties[key] = value;
        }
    }
    return properties;
}

}  // namespace

Room::Room(const Wire::CreateRoom& request, Outbox& outbox)
    : outbox(outbox),
      name(request.name()),
      maxPlayers(request.max_players()),
      seatKeepingSeconds(std::min(request.seat_keeping_ms() / 1000.0, Limits::kSeatKeepingSeconds)),
      listedKeys(request.listed_keys().begin(), request.listed_keys().end()),
      properties(Merged({}, request.properties())) {
    RequireShortName(name);
    RequireWithinLimit(maxPlayers >= 1 && maxPlayers <= Limits::kPlayersPerRoom, "the player limit is out of range");
    // Each listed key is charged 32 bytes even if no property uses it yet, which bounds the list
    // that ListedOf walks.
    RequireWithinLimit(listedKeys.size() * kBytesPerEntry <= Limits::kListedPropertyBytes, "too many listed keys");
    std::for_each(listedKeys.begin(), listedKeys.end(), RequireShortName);
    RequireBounded(properties);
    if (request.has_pin()) lock.emplace(request.pin());
}

std::optional<Refusal> Room::RefusalFor(const std::string& userId, std::string_view pin, double now) {
    // Checked before the PIN itself: once the allowance is spent, even the right PIN is refused
    // until it has refilled. A right PIN costs nothing.
    if (lock && !pinGuesses.Covers(1, now)) {
        ++untriedPins;
        return Refusal::TooManyGuesses;
    }
    if (lock && !lock->Admits(pin)) {
        pinGuesses.Spend(1, now);
        Log::Warning("[Relay] Wrong PIN for room {:?}: {} so far, {} more refused untried.", name, ++wrongPins,
                     std::exchange(untriedPins, 0));
        return Refusal::WrongPin;
    }
    return SeatRefusalFor(userId);
}

std::optional<Refusal> Room::SeatRefusalFor(const std::string& userId) const {
    // A returning player takes its own kept seat, even in a full room. With 4 seats, 3 members and
    // 1 kept seat, a stranger is refused, but the user whose seat is kept gets in.
    const bool hasSeat = keptSeats.contains(userId) || TakenSeats() < maxPlayers;
    // `lastActor` never goes down, so this limits the joins over the room's whole life, and
    // leaving players do not make up for it.
    if (!hasSeat || lastActor >= Limits::kJoinsPerRoom) return Refusal::RoomFull;
    return std::nullopt;
}

bool Room::Matches(const Wire::JoinRandomRoom& request, const std::string& userId) const {
    if (lock || SeatRefusalFor(userId)) return false;
    if (request.expected_max_players() != 0 && request.expected_max_players() != maxPlayers) return false;
    // Expectations are compared with the listed properties alone; one that names an unlisted key
    // never matches. An empty set of expectations fits any properties.
    const WireProperties listed = ListedOf(properties);
    const WireProperties& expected = request.expected_properties();
    return std::all_of(expected.begin(), expected.end(), [&](const auto& wanted) {
        const auto actual = listed.find(wanted.first);
        return actual != listed.end() && actual->second == wanted.second;
    });
}

// Does not check for a free seat; RefusalFor or Matches has to come first. The notice goes out
// before the newcomer is a member, so it reaches the others only, and the newcomer learns of
// itself from Greet.
int Room::Admit(PeerId peer, const std::string& userId, const std::string& nickName, double now) {
    const int actor = ++lastActor;
    Wire::ServerMessage notice;
    Wire::Player& player = *notice.mutable_player_entered();
    player.set_actor(actor);
    player.set_user_id(userId);
    player.set_nick_name(nickName);
    Broadcast(notice);

    if (members.empty()) MakeMaster(actor, now);
    members.emplace(actor, Member{peer, player});
    // The kept seat turns into the member's seat; left in place, it would be counted twice.
    keptSeats.erase(userId);
    listingChanged = true;
    Greet(actor);
    return actor;
}

void Room::Remove(int actor, bool keepSeat, double now) {
    // Has to come before the erase, which takes the user id with it.
    if (keepSeat && seatKeepingSeconds > 0) keptSeats[members.at(actor).Player.user_id()] = now + seatKeepingSeconds;
    members.erase(actor);
    DiscardHoldingsOf(actor);
    listingChanged = true;
    if (members.empty()) return;

    // The lowest actor number inherits the role here, unlike in a takeover, where it is the next
    // one up. Of players 2, 5 and 7 with master 5, player 2 follows if 5 leaves, but 7 may take
    // over if 5 falls silent.
    if (master == actor) MakeMaster(members.begin()->first, now);
    if (takeover == actor) takeover.reset();
    Wire::ServerMessage notice;
    notice.mutable_player_left()->set_actor(actor);
    notice.mutable_player_left()->set_master(master);
    Broadcast(notice);
}

void Room::Review(double now) {
    if (std::erase_if(keptSeats, [now](const auto& seat) { return seat.second <= now; }) > 0) listingChanged = true;
    // RequestMaster checks the stored request again, since the player after the master may have
    // changed. With master 5 and player 2, the turn wraps round to 2; if 6 joins meanwhile, it is
    // 6's turn and the request of 2 lapses.
    if (takeover && now - masterHeardAt >= kMasterSilenceSeconds) {
        Wire::MasterChange request;
        request.set_master(*std::exchange(takeover, std::nullopt));
        RequestMaster(request.master(), request, now);
    }
}

// One word from the master cancels a pending takeover, which then has to be asked for again.
void Room::Hear(int actor, double now) {
    if (actor != master) return;
    masterHeardAt = now;
    takeover.reset();
}

void Room::ChangeProperties(int actor, const Wire::RoomChange& change) {
    if (actor != master) return;
    WireProperties changed = Merged(properties, change.properties());
    // The limits apply to the merged result, not to the change, and are checked before anything is
    // stored.
    RequireBounded(changed);
    properties = std::move(changed);
    // A removal counts as well, because its key is present in the change with an empty value.
    if (!ListedOf(change.properties()).empty()) listingChanged = true;

    Wire::ServerMessage notice;
    *notice.mutable_room_change() = change;
    Broadcast(notice);
}

void Room::ChangePlayer(int actor, Wire::PlayerChange change) {
    Wire::Player& player = members.at(actor).Player;
    WireProperties changed = Merged(player.properties(), change.properties());
    RequireWithinLimit(SizeOf(changed) <= Limits::kPlayerPropertyBytes, "the player's properties are too large");
    RequireShortName(change.nick_name());
    *player.mutable_properties() = std::move(changed);
    if (change.has_nick_name()) player.set_nick_name(change.nick_name());

    // Overwrites whatever the client put there, so that no player can speak for another.
    change.set_sender(actor);
    Wire::ServerMessage notice;
    *notice.mutable_player_change() = std::move(change);
    Broadcast(notice);
}

void Room::RequestMaster(int actor, const Wire::MasterChange& request, double now) {
    const int wanted = request.master();
    if (actor == master) {
        if (wanted == master || !members.contains(wanted)) return;
    } else {
        // Only the player who watches the master's heartbeat may take over, only for itself, and only once the master
        // has been silent here too: a watcher's word alone would let it take the room from a master that is alive.
        if (wanted != actor || actor != NextActorAfter(master)) return;
        if (now - masterHeardAt < kMasterSilenceSeconds) {
            // Too early, but remembered: with a master last heard at 10.0, a request at 11.2 is
            // granted by the first Review from 12.0 on, unless the master speaks before that.
            takeover = actor;
            return;
        }
    }
    MakeMaster(wanted, now);
    Wire::ServerMessage notice;
    *notice.mutable_master_change() = request;
    Broadcast(notice);
}

void Room::Create(int actor, Wire::Creation creation) {
    const int view = creation.view();
    // A player may use only view ids that belong to its own number, for room-owned objects too. An
    // id stays taken until the owner of its object leaves.
    RequireWellFormed(CreatorOfView(view) == actor && !viewOwners.contains(view), "the view id is not free to use");
    RequireShortName(creation.template_path());
    if (creation.room_owned() && actor != master) return;
    const int owner = creation.room_owned() ? kRoomActor : actor;
    RequireWithinLimit(holdings[owner].Objects < Limits::kObjectsPerOwner, "too many objects");

    creation.set_sender(actor);
    Wire::ServerMessage notice;
    *notice.mutable_creation() = std::move(creation);
    // Comes before the count and the owner are recorded: it throws if the buffer is full, and the
    // object must not be half registered then.
    KeepForReplay(owner, view, notice);
    ++holdings[owner].Objects;
    viewOwners.emplace(view, owner);
    Broadcast(notice, actor);
}

void Room::Forward(int actor, Wire::Call call) {
    RequireShortName(call.name());
    if (!OwnerOf(call.view())) return;

    Wire::ServerMessage message;
    Wire::Call& stamped = *message.mutable_call() = std::move(call);
    stamped.set_sender(actor);
    // A call to a single player is never kept for late joiners, even if it is marked as buffered.
    // Naming `kRoomActor` as the receiver means everyone.
    if (stamped.receiver() != kRoomActor) return SendTo(stamped.receiver(), Share(message.SerializeAsString()));
    // Kept under the caller, not the object's owner: a call by player 3 on an object of player 5
    // is gone as soon as either of them leaves.
    if (stamped.buffered()) KeepForReplay(actor, stamped.view(), message);
    Broadcast(message, stamped.echo() ? kRoomActor : actor);
}

void Room::Forward(int actor, Wire::StateBatch batch) {
    RequireWithinLimit(batch.ByteSizeLong() <= Limits::kStateBatchBytes, "a state batch is too large");
    auto& views = *batch.mutable_views();
    const auto isForeign = [&](const Wire::ViewState& state) { return !Controls(actor, state.view()); };
    // Drops just the states that the sender does not control, so one object lost to someone else
    // does not hold up the rest of the batch.
    views.erase(std::remove_if(views.begin(), views.end(), isForeign), views.end());
    if (views.empty()) return;

    batch.set_sender(actor);
    Wire::ServerMessage message;
    *message.mutable_states() = std::move(batch);
    Broadcast(message, actor, Delivery::Unreliable);
}

Wire::RoomListing Room::Listing() const {
    Wire::RoomListing listing;
    listing.set_name(name);
    *listing.mutable_properties() = ListedOf(properties);
    listing.set_player_count(TakenSeats());
    listing.set_max_players(maxPlayers);
    // Kept seats do not keep a room listed: IsEmpty looks at the members alone.
    listing.set_removed(IsEmpty());
    return listing;
}

bool Room::TakeListingChange() {
    return std::exchange(listingChanged, false);
}

int Room::TakenSeats() const {
    return static_cast<int>(members.size() + keptSeats.size());
}

void Room::MakeMaster(int actor, double now) {
    master = actor;
    // Gives the new master the full silence period before anyone can replace it.
    masterHeardAt = now;
    takeover.reset();
}

// Wraps round after the highest number: among 2, 5 and 7, the one after 7 is 2. The room must have
// a member, and a lone member follows itself.
int Room::NextActorAfter(int actor) const {
    const auto next = members.upper_bound(actor);
    return (next == members.end() ? members.begin() : next)->first;
}

std::optional<int> Room::OwnerOf(int view) const {
    if (IsSceneView(view)) return kRoomActor;
    const auto entry = viewOwners.find(view);
    return entry == viewOwners.end() ? std::nullopt : std::optional(entry->second);
}

bool Room::Controls(int actor, int view) const {
    const std::optional<int> owner = OwnerOf(view);
    // An unknown view has no owner, and an empty optional equals no actor, so nobody controls it.
    return owner == actor || (owner == kRoomActor && actor == master);
}

WireProperties Room::ListedOf(const WireProperties& all) const {
    WireProperties listed;
    for (const std::string& key : listedKeys) {
        if (const auto entry = all.find(key); entry != all.end()) listed[key] = entry->second;
    }
    return listed;
}

void Room::RequireBounded(const WireProperties& all) const {
    RequireWithinLimit(SizeOf(all) <= Limits::kRoomPropertyBytes, "the room's properties are too large");
    RequireWithinLimit(SizeOf(ListedOf(all)) <= Limits::kListedPropertyBytes, "the listed properties are too large");
}

void Room::Greet(int actor) {
    Wire::ServerMessage message;
    Wire::Joined& joined = *message.mutable_joined();
    joined.set_name(name);
    joined.set_max_players(maxPlayers);
    *joined.mutable_properties() = properties;
    for (const auto& [number, member] : members) *joined.add_players() = member.Player;
    joined.set_actor(actor);
    joined.set_master(master);
    SendTo(actor, Share(message.SerializeAsString()));
    // Set only after the Joined packet has been queued; a greeting opened earlier would put that
    // packet behind the replays. Without replays there is no greeting, and the member gets
    // everything directly.
    if (!replays.empty()) members.at(actor).Greeting = Greeting{replays.front().Sequence, replays.back().Sequence};
}

std::size_t Room::ReplayBytes() const {
    std::size_t bytes = 0;
    for (const Replay& replay : replays) bytes += replay.Packet->size();
    return bytes;
}

bool Room::IsGreeting(int actor) const {
    const auto member = members.find(actor);
    return member != members.end() && member->second.Greeting;
}

// The member must have an open greeting, see IsGreeting. Each call resumes at `Next` and stops at
// the first replay that the budget does not cover.
void Room::ContinueGreeting(int actor, std::size_t budget) {
    Member& member = members.at(actor);
    Greeting& greeting = *member.Greeting;
    const auto byNumber = [](const Replay& replay, std::uint64_t sequence) { return replay.Sequence < sequence; };
    // Searches by number, not by position, as replays may have been discarded since the last call:
    // if 4 and 5 are gone, a greeting whose `Next` is 4 goes on with 6. The search relies on
    // `replays` staying sorted by sequence.
    auto replay = std::lower_bound(replays.begin(), replays.end(), greeting.Next, byNumber);
    for (; replay != replays.end() && replay->Sequence <= greeting.Last; ++replay) {
        if (budget < replay->Packet->size() + kQueuedPacketCost) return;
        budget -= replay->Packet->size() + kQueuedPacketCost;
        outbox.Packets.push_back({{member.Peer}, replay->Packet});
        greeting.Next = replay->Sequence + 1;
    }
    // Sent whatever is left of the budget. Replays newer than `Last` are among these packets, so
    // the loop above must not send them as well.
    for (SharedBytes& packet : member.Greeting->Waiting) outbox.Packets.push_back({{member.Peer}, std::move(packet)});
    member.Greeting.reset();
}

void Room::KeepForReplay(int holder, int view, const Wire::ServerMessage& message) {
    SharedBytes packet = Share(message.SerializeAsString());
    const std::size_t held = holdings[holder].Bytes + packet->size() + kBytesPerEntry;
    RequireWithinLimit(held <= Limits::kBufferBytesPerHolder, "the room's buffer is full");
    holdings[holder].Bytes = held;
    // Numbers only grow and entries are appended, so an object's creation is replayed before the
    // calls on it.
    replays.push_back({++lastSequence, holder, view, std::move(packet)});
}

void Room::DiscardHoldingsOf(int actor) {
    // Has to come first: isOrphan finds the calls that others made on the leaver's objects by
    // their views no longer having an owner.
    std::erase_if(viewOwners, [actor](const auto& entry) { return entry.second == actor; });
    const auto isOrphan = [&](const Replay& replay) { return replay.Holder == actor || !OwnerOf(replay.View); };
    for (const Replay& replay : replays) {
        // Gives the bytes back to whoever held the replay, which may be a player who stays.
        if (isOrphan(replay)) holdings[replay.Holder].Bytes -= replay.Packet->size() + kBytesPerEntry;
    }
    std::erase_if(replays, isOrphan);
    holdings.erase(actor);
}

void Room::SendTo(int actor, SharedBytes packet) {
    if (const auto member = members.find(actor); member != members.end()) Deliver(member->second, packet);
}

void Room::Deliver(Member& member, const SharedBytes& packet, Delivery how) {
    if (!member.Greeting) return outbox.Packets.push_back({{member.Peer}, packet, how});
    if (how == Delivery::Unreliable) return;  // about objects that it may not have yet, and soon stale
    Greeting& greeting = *member.Greeting;
    const std::size_t cost = packet->size() + kQueuedPacketCost;
    greeting.WaitingBytes += cost;
    greeting.Waiting.push_back(packet);
    // True only for the packet that crosses the limit, so the drop is requested once. With a limit
    // of 100, going from 90 to 110 requests it, and going from 110 to 130 does not.
    if (greeting.WaitingBytes > kWaitingBytes && greeting.WaitingBytes - cost <= kWaitingBytes) {
        outbox.Drops.push_back({member.Peer, DisconnectCause::OperationLimit, "it cannot keep up with the room"});
    }
}

void Room::Broadcast(const Wire::ServerMessage& message, int except, Delivery how) {
    const SharedBytes packet = Share(message.SerializeAsString());
    std::vector<PeerId> receivers;
    receivers.reserve(members.size());
    for (auto& [actor, member] : members) {
        // Actor numbers start above `kRoomActor`, so the default value leaves nobody out.
        if (actor == except) continue;
        if (member.Greeting) {
            Deliver(member, packet, how);
        } else {
            receivers.push_back(member.Peer);
        }
    }
    if (!receivers.empty()) outbox.Packets.push_back({std::move(receivers), packet, how});
}

}  // namespace Ovyn::Relay
