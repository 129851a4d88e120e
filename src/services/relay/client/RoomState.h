#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/relay/Protocol.h"
#include "services/relay/Value.h"

namespace Ovyn::Relay {

/// A player as this client knows it. The record is kept up to date for as long as the player is in the room.
struct Player {
    static constexpr const char* kScoreKey = "score";

    int ActorNumber = -1;  ///< -1 outside a room.
    std::string UserId;
    std::string NickName;
    Properties CustomProperties;
    bool IsLocal = false;

    int Score() const { return CustomProperties.Get<int>(kScoreKey).value_or(0); }
};

using PlayerPtr = std::shared_ptr<const Player>;

/// The room that this client is in.
struct RoomState {
    std::string Name;
    int MaxPlayers = 0;
    int MasterActorNumber = kRoomActor;
    Properties CustomProperties;
    std::map<int, PlayerPtr> Players;  ///< By actor number, which is the order of joining.

    int PlayerCount() const { return static_cast<int>(Players.size()); }

    PlayerPtr Find(int actor) const {
        const auto entry = Players.find(actor);
        return entry == Players.end() ? nullptr : entry->second;
    }

    /// The player with the next higher actor number, wrapping round; none when nobody else is there.
    PlayerPtr NextAfter(int actor) const {
        if (Players.size() < 2) return nullptr;
        const auto next = Players.upper_bound(actor);
        return (next == Players.end() ? Players.begin() : next)->second;
    }
};

/// A room as the lobby lists it.
struct RoomInfo {
    std::string Name;
    Properties CustomProperties;  ///< Only the listed ones.
    int PlayerCount = 0;
    int MaxPlayers = 0;
    bool RemovedFromList = false;
};

struct LobbyStatistics {
    int RoomCount = 0;
    int PlayerCount = 0;
};

struct RoomOptions {
    int MaxPlayers = 2;
    Properties CustomProperties = {};
    /// The properties that the lobby shows and that a random join can ask for.
    std::vector<std::string> ListedKeys = {};
    /// Makes the room private: the server admits only those who give the same PIN, and tells it to nobody.
    std::optional<std::string> Pin = {};
    /// How long the seat of a player who drops out stays reserved.
    int SeatKeepingMs = 0;
};

/// A networked object that comes into being.
struct Creation {
    int View = 0;
    int Owner = kRoomActor;
    std::string TemplatePath;
    Vec3 Position{};
    Quat Rotation{1, 0, 0, 0};
    Values Data;
};

enum class CallTarget {
    Others,
    /// The sender's own copy is delivered at once.
    All,
    /// Also replayed to those who join later.
    AllBuffered,
    /// The sender's own copy travels through the server too, so everybody sees the calls in one order.
    AllViaServer,
    AllBufferedViaServer,
};

struct RemoteCall {
    int View = 0;
    std::string Name;
    Values Arguments;
    int Sender = kRoomActor;  ///< Stamped by the server.
};

struct ViewState {
    int View = 0;
    Values State;
};

}  // namespace Ovyn::Relay
