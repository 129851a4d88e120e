#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Ovyn::Relay {

/// Names one connection of a socket. Never reused.
using PeerId = std::uint32_t;

enum class Delivery { Reliable, Unreliable };

/// What a packet costs in a receiver's queue beyond its bytes: the bookkeeping of sending and resending it.
constexpr std::size_t kQueuedPacketCost = 160;

/// The actor number that stands for the room itself. Players count from 1 in the order of joining.
constexpr int kRoomActor = 0;

/// View ids below this are the fixed ids of scene objects; each actor numbers its creations in a block of this size.
constexpr int kViewsPerActor = 1000;

constexpr bool IsSceneView(int view) {
    return view > 0 && view < kViewsPerActor;
}

constexpr int CreatorOfView(int view) {
    return view / kViewsPerActor;
}

/// Why a connection ended. The numbers travel in disconnect notices.
enum class DisconnectCause : std::uint32_t {
    Timeout = 0,
    ClientRequest = 1,
    ApplicationQuit = 2,
    ServerFull = 3,
    ServerStopped = 4,
    OperationLimit = 5,
    ProtocolError = 6,
    Unreachable = 7,
    DnsFailure = 8,
    InvalidAddress = 9,
};

/// Why a room could not be created or joined. The numbers travel in refusals.
enum class Refusal : std::int32_t {
    NotReady = 0,
    RoomExists = 1,
    NoSuchRoom = 2,
    RoomFull = 3,
    WrongPin = 4,
    NoMatch = 5,
    TooManyRooms = 6,
    TooManyGuesses = 7,  ///< The room takes no more PINs for a while; the PIN given was not tried.
};

std::string_view NameOf(DisconnectCause cause);
std::string_view NameOf(Refusal refusal);

/// What the relay accepts. A client that goes beyond one of these is dropped.
namespace Limits {

constexpr std::size_t kKiB = 1024;

constexpr std::size_t kClientPacketBytes = 256 * kKiB;   // a room change may rewrite every bot's car record
constexpr std::size_t kServerPacketBytes = 8192 * kKiB;  // the complete room list
constexpr std::size_t kStateBatchBytes = 4 * kKiB;
constexpr std::size_t kNameBytes = 256;  // of a room, player, version, template, call or key
constexpr std::size_t kRoomPropertyBytes = 512 * kKiB;
constexpr std::size_t kListedPropertyBytes = 2 * kKiB;
constexpr std::size_t kPlayerPropertyBytes = 4 * kKiB;
constexpr std::size_t kBufferBytesPerHolder = 768 * kKiB;  // creations and buffered calls of a player, or of the room
constexpr int kObjectsPerOwner = 16;
constexpr int kPlayersPerRoom = 16;
constexpr int kJoinsPerRoom = 1'000'000;  // keeps view ids inside an int
constexpr double kSeatKeepingSeconds = 60;

constexpr double kMessagesPerSecond = 200;
constexpr double kMessageBurst = 1000;
constexpr double kBytesPerSecond = 64 * kKiB;
constexpr double kByteBurst = 1024 * kKiB;
/// What a client's own requests make the server send back to it: the room on joining, the room list on watching.
/// The burst holds the room list and the greeting of the largest room that the limits above allow.
constexpr double kRepliedBytesPerSecond = 1024 * kKiB;
constexpr double kRepliedByteBurst = 32 * 1024 * kKiB;
/// The part of those replies that is made for the client alone, as the room's properties on joining, and so costs
/// memory for each client until it has arrived; what the room keeps anyway is shared. The burst holds two greetings.
constexpr double kOwnRepliedBytesPerSecond = 1024 * kKiB;
constexpr double kOwnRepliedByteBurst = 2 * 1024 * kKiB;

/// Wrong PINs that a private room takes, from all clients together. At this pace a 4-digit PIN takes about 40 hours
/// to guess on average.
constexpr double kPinGuessesPerSecond = 1.0 / 30;
constexpr double kPinGuessBurst = 5;

}  // namespace Limits

}  // namespace Ovyn::Relay
