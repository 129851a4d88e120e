/*
 * Mirrors the network's room membership into PlayerList and passes changes on as its own events.
 * OnTakeOffice subscribes to the network, takes in the players already present and raises
 * PlayerListReady; from then on the entered and left handlers keep the list current. Characters
 * sit in a separate map filled through AddPlayerCharacter, so a listed player may have no
 * character yet. OnDisconnected shows a popup unless the disconnect was asked for.
 */
#include "game/play/room/RelayInRoomManager.h"

#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/text/Translation.h"
#include "game/online/network/Network.h"
#include "game/play/character/CharacterController.h"
#include "game/profile/setup/GameUtil.h"
#include "game/widgets/PopUps.h"

namespace Ovyn::Relay {
namespace {

constexpr Color kFallbackColor{0.87f, 0.87f, 0.87f};
constexpr int kNoBadge = -1;

}  // namespace

void RelayInRoomManager::Describe(Description<RelayInRoomManager>& type) {
    OVYN_FIELDS(type, Colors);
    OVYN_STATE(type, DisconnectedIntentionally);
    type.Property("PlayerCount", [](RelayInRoomManager& room) { return static_cast<int>(room.PlayerList.size()); });
}

std::vector<PlayerPtr> RelayInRoomManager::GetPlayerList() const {
    std::vector<PlayerPtr> players;
    players.reserve(PlayerList.size());
    for (const auto& [actor, player] : PlayerList) players.push_back(player);
    return players;
}

Color RelayInRoomManager::ColorOfSlot(int slotIndex) const {
    // Covers both a negative index and one past the configured colours; with 8 colours, -1 and 8
    // both give the fallback.
    return slotIndex >= 0 && slotIndex < std::ssize(Colors) ? Colors[slotIndex] : kFallbackColor;
}

void RelayInRoomManager::AddPlayerCharacter(int playerActorNum, Character& character) {
    playerCharacterList.try_emplace(playerActorNum, character);
}

RelayInRoomManager::Character* RelayInRoomManager::GetPlayerCharacter(int ownerActorNum) const {
    const auto found = playerCharacterList.find(ownerActorNum);
    return found == playerCharacterList.end() ? nullptr : found->second.Get();
}

Badges RelayInRoomManager::GetPlayerBadge(const PlayerPtr& player) {
    // A null player and one without the property both give kNoBadge.
    return static_cast<Badges>(player ? player->CustomProperties.Get<int>(PlayerSelectedBadge).value_or(kNoBadge)
                                      : kNoBadge);
}

bool RelayInRoomManager::SetPlayerBadge(const PlayerPtr& player, Badges badge) {
    return player && Network::Client().SetPlayerProperties({{PlayerSelectedBadge, static_cast<int>(badge)}});
}

void RelayInRoomManager::OnTakeOffice() {
    Network::OnPlayerEntered.Subscribe(*this, &RelayInRoomManager::OnPlayerEnteredRoom);
    Network::OnPlayerLeft.Subscribe(*this, &RelayInRoomManager::OnPlayerLeftRoom);
    Network::OnDisconnected.Subscribe(*this, &RelayInRoomManager::OnDisconnected);
    Network::OnPlayerProperties.Subscribe(*this, [this](const PlayerPtr& player, const Properties& changes) {
        PlayerPropertiesUpdate.Raise(player, changes);
    });

    // Outside a room there is nothing to copy, but listeners still hear PlayerListReady below.
    if (const RoomState* room = Network::Client().CurrentRoom()) {
        PlayerList.insert(room->Players.begin(), room->Players.end());
        DisconnectedIntentionally = false;  // left over from leaving offline play, which raised no disconnect
    }
    PlayerListReady.Raise(GetPlayerList());
}

void RelayInRoomManager::OnPlayerEnteredRoom(const PlayerPtr& player) {
    // A player already taken in from the room state raises no second event.
    if (PlayerList.try_emplace(player->ActorNumber, player).second) NewPlayerEntered.Raise(player);
}

void RelayInRoomManager::OnPlayerLeftRoom(const PlayerPtr& player) {
    // Raised while the character is still registered, so a listener can look it up; the player
    // itself is already off the list.
    if (PlayerList.erase(player->ActorNumber) > 0) PlayerLeft.Raise(player);
    playerCharacterList.erase(player->ActorNumber);
}

void RelayInRoomManager::OnDisconnected(DisconnectCause cause) {
    // The exchange comes first so that any disconnect uses the flag up, even one with the cause
    // ClientRequest. Left set, it would silence a later, real loss of connection.
    if (std::exchange(DisconnectedIntentionally, false) || cause == DisconnectCause::ClientRequest) return;
    const LocalizedString message("لقد انقطع الاتصال مع خادم اللعبة!", "Lost connection to game server!");
    PopUps::ShowSingleBttnPopup(
        Translation::GetFixed("error"), message.GetValueFixed(),
        [] { GameUtil::LoadSceneWithPauses("MainMenu", "gameplay_disconnection"); }, Translation::GetFixed("ok"));
    AnalyticsMan::LogEvent("show_disconnection_popup");
}

}  // namespace Ovyn::Relay
