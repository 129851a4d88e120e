/*
 * Hands out room slots without a central authority: each client reads the others' indices from
 * their custom properties and writes its own. Joins, departures and index changes all lead to
 * RefreshData, which picks an index if the local player has none. A client that has to wait for an
 * earlier player tries again when that player's index arrives as a property change.
 */
#include "game/online/rooms/RoomPlayersIndexing.h"

#include <set>

#include "game/online/network/Network.h"

namespace Ovyn::Relay {
namespace {

std::string FullText(const PlayerPtr& player) {
    return fmt::format("#{} '{}' (slot {})", player->ActorNumber, player->NickName, GetPlayerIndex(player));
}

/// The lowest index that no earlier player holds; nothing while one of them has yet to choose.
std::optional<int> ChooseIndex(const RoomState& room) {
    std::set<int> taken;
    // Relies on Players running from the earliest joiner on. The loop stops at the local player,
    // so later ones are ignored; they wait for this client in their turn.
    for (const auto& [actor, player] : room.Players) {
        if (player->IsLocal) break;
        if (GetPlayerIndex(player) < 0) return std::nullopt;
        taken.insert(GetPlayerIndex(player));
    }
    // With 0 and 2 taken this gives 1: gaps are filled before the range grows.
    int index = 0;
    while (taken.contains(index)) ++index;
    return index;
}

std::string IndexTable(const RoomState& room) {
    std::string text = "all players: ";
    for (const auto& [actor, player] : room.Players) text += fmt::format("{}=pNr:{}, ", actor, GetPlayerIndex(player));
    return text;
}

}  // namespace

Common::DebugLogger RoomPlayersIndexing::Logger("[RoomPlayersIndexing]:", Common::DebugLogger::LoggingLevel::ErrorsOnly,
                                                true);

void RoomPlayersIndexing::Describe(Description<RoomPlayersIndexing>& type) {
    type.Property("LocalIndex", [] { return GetPlayerIndex(Network::LocalPlayer()); });
}

void RoomPlayersIndexing::OnTakeOffice() {
    Logger.Log(" A new instance created.");
    Node().MakePersistent();
    // The client itself forgets the local player's properties with the room; nothing is sent.
    Network::OnLeftRoom.Subscribe(*this,
                                  [] { Logger.Log("OnLeftRoom(), Removing local player index form custom props."); });
    Network::OnJoinedRoom.Subscribe(*this, [this](EntryRequest) { RefreshAfter("OnJoinRefresh()"); });
    Network::OnPlayerEntered.Subscribe(*this, [this](const PlayerPtr&) { RefreshAfter("OnPlayerEnteredRoom()"); });
    Network::OnPlayerLeft.Subscribe(*this, [this](const PlayerPtr&) { RefreshAfter("OnPlayerLeftRoom()"); });
    Network::OnPlayerProperties.Subscribe(*this, &RoomPlayersIndexing::OnPlayerPropertiesUpdate);
    // Covers a component created when the client is already in a room, where the join event has
    // passed.
    RefreshData();
}

// Does nothing outside a room. An index already held is kept, so repeated calls do not move a
// player to another slot.
void RoomPlayersIndexing::RefreshData() {
    const RoomState* room = Network::Client().CurrentRoom();
    if (!room) return;
    Logger.Log("RefreshData()");
    const PlayerPtr localPlayer = Network::LocalPlayer();
    if (GetPlayerIndex(localPlayer) < 0) {
        // Without a value nothing is written; the next join, departure or index change brings
        // another try.
        if (const std::optional<int> index = ChooseIndex(*room)) SetPlayerIndex(localPlayer, *index);
        Logger.Log(IndexTable(*room));
        Logger.Log(FullText(localPlayer));
    }
    // Raised on each refresh inside a room, even if no index changed, so listeners must cope with
    // repeats.
    OnPlayerNumberingChanged.Raise();
}

void RoomPlayersIndexing::RefreshAfter(std::string_view occasion) {
    Logger.Log(occasion);
    RefreshData();
}

void RoomPlayersIndexing::OnPlayerPropertiesUpdate(const PlayerPtr& player, const Properties& changes) {
    std::string keys;
    for (const auto& [key, value] : changes) keys += key + ' ';
    Logger.Log(fmt::format("OnPlayerPropertiesUpdate(), target player (userid:{}, actorNr:{}), changed props: {}",
                           player->UserId, player->ActorNumber, keys));
    // Wakes a waiting client: once the second player's index arrives, the third can choose. Other
    // properties have no bearing on the numbering.
    if (changes.contains(RoomPlayerIndexedProp)) RefreshData();
}

int RoomPlayersIndexingExtensions::GetPlayerIndex(const PlayerPtr& player) {
    if (!player || !Network::Client().IsConnectedAndReady()) return -1;
    // Asks for the same byte type that SetPlayerIndex stores; change both together. A missing
    // index must stay distinct from 0, which is a valid slot.
    const auto index = player->CustomProperties.Get<std::uint8_t>(RoomPlayersIndexing::RoomPlayerIndexedProp);
    return index ? *index : -1;
}

void RoomPlayersIndexingExtensions::SetPlayerIndex(const PlayerPtr& player, int playerNumber) {
    if (!player || !player->IsLocal) return;
    if (playerNumber < 0) {
        Log::Warning("Setting invalid playerNumber: {} for: {}", playerNumber, FullText(player));
    } else if (!Network::Client().IsConnectedAndReady()) {
        Log::Warning("Player number {} was set while the client was {}, not connected and ready.", playerNumber,
                     NameOf(Network::Client().State()));
    } else if (GetPlayerIndex(player) != playerNumber) {
        // Reached when the value differs from the present one, which spares a needless update.
        RoomPlayersIndexing::Logger.Log(fmt::format("[RoomPlayersIndexing]: Set number {}", playerNumber));
        // The cast keeps the low 8 bits, so playerNumber must not exceed 255.
        Network::Client().SetPlayerProperties(
            {{RoomPlayersIndexing::RoomPlayerIndexedProp, static_cast<std::uint8_t>(playerNumber)}});
    }
}

}  // namespace Ovyn::Relay
