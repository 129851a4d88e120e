#pragma once

#include <optional>
#include <string>

#include "services/relay/client/RoomState.h"

namespace Ovyn::Relay {

/// Clients meet only those who connect with the same game version.
inline constexpr const char* kGameVersion = "KZQ";

struct RoomPropertyKeys {
    static constexpr const char* Name = "N";           ///< text
    static constexpr const char* CreatorName = "CN";   ///< text
    static constexpr const char* UniqueId = "ruid";    ///< int; only free-roam rooms have it
    static constexpr const char* Map = "L";            ///< text: a scene name
    static constexpr const char* Mod = "M";            ///< int
    static constexpr const char* Private = "P";        ///< bool
    static constexpr const char* Pin = "PN";           ///< Never published: the server keeps the PIN and checks it.
    static constexpr const char* GameStarted = "Gss";  ///< bool
    static constexpr const char* GameVersion = "Gv";   ///< text: the build's version
};

/// A free-roam room. Its name on the server is the decimal text of `RoomUniqueId`.
struct RoomProperty {
    std::string Name;
    std::string CreatorName;
    int RoomUniqueId = 0;
    int PlayersCount = 0;
    int PlayersMaxCount = 0;
    std::string MapSceneName;
    bool IsPrivate = false;
    std::string Pin;  ///< Known to the creator alone.

    /// Nothing for a room whose id is no integer or is not its name. Missing texts are empty.
    static std::optional<RoomProperty> FromListing(const RoomInfo& listing);
    RoomOptions ToOptions(const std::string& appVersion) const;
    std::string ToString() const;
};

}  // namespace Ovyn::Relay
