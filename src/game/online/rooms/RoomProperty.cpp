/*
 * Converts a free-roam room between RoomProperty and the relay client's types: ToOptions describes
 * a room to create, FromListing reads one back from the lobby. The two must agree on keys and
 * value types. The PIN goes out with the options but does not come back with a listing.
 */
#include "game/online/rooms/RoomProperty.h"

#include <fmt/format.h>

namespace Ovyn::Relay {
namespace {

using Keys = RoomPropertyKeys;

constexpr int kSeatKeepingMs = 10'000;

}  // namespace

std::optional<RoomProperty> RoomProperty::FromListing(const RoomInfo& listing) {
    const Properties& properties = listing.CustomProperties;
    const std::optional<int> id = properties.Get<int>(Keys::UniqueId);
    // The name must be exactly what std::to_string gives: for id 42, "42" passes and "042" does
    // not.
    if (!id || std::to_string(*id) != listing.Name) return std::nullopt;
    // Player counts come from the listing itself, the other values from its properties. Pin stays
    // empty.
    return RoomProperty{.Name = properties.Get<std::string>(Keys::Name).value_or(""),
                        .CreatorName = properties.Get<std::string>(Keys::CreatorName).value_or(""),
                        .RoomUniqueId = *id,
                        .PlayersCount = listing.PlayerCount,
                        .PlayersMaxCount = listing.MaxPlayers,
                        .MapSceneName = properties.Get<std::string>(Keys::Map).value_or(""),
                        .IsPrivate = properties.Get<bool>(Keys::Private).value_or(false)};
}

RoomOptions RoomProperty::ToOptions(const std::string& appVersion) const {
    // The keys that FromListing reads stand in both CustomProperties and ListedKeys; a new one
    // needs both entries. The PIN has a field of its own, filled just for a private room.
    return {.MaxPlayers = PlayersMaxCount,
            .CustomProperties = {{Keys::Name, Name},
                                 {Keys::CreatorName, CreatorName},
                                 {Keys::UniqueId, RoomUniqueId},
                                 {Keys::Map, MapSceneName},
                                 {Keys::Private, IsPrivate},
                                 {Keys::GameVersion, appVersion}},
            .ListedKeys = {Keys::Name, Keys::CreatorName, Keys::UniqueId, Keys::Map, Keys::Private, Keys::GameVersion},
            .Pin = IsPrivate ? std::optional(Pin) : std::nullopt,
            .SeatKeepingMs = kSeatKeepingMs};
}

std::string RoomProperty::ToString() const {
    // Leaves out the PIN, so it does not reach whatever this text is written to.
    return fmt::format("Name: {}, Creator: {}, Players Count: {}, LocationIndex: {}, Private: {}", Name, CreatorName,
                       PlayersCount, MapSceneName, IsPrivate ? "True" : "False");
}

}  // namespace Ovyn::Relay
