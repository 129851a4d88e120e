/*
 * Keeps a pooled list of the room's players, with their colours and scores, in a window that
 * scales open and shut. Arrivals, departures and property changes all find rows by actor number,
 * and a player gets a row only once their slot is known. Outside a room, or with a mod chosen, the
 * window destroys itself before the pool is made, so a missing pool means there is no list to
 * keep.
 */
#include "game/screens/rooms/RoomPlayersStats.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/values/Extensions.h"
#include "game/online/network/Network.h"
#include "game/online/rooms/RoomPlayersIndexing.h"
#include "game/play/room/RelayInRoomManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/widgets/controls/SmallWidgets.h"

namespace Ovyn {
namespace {

using Relay::PlayerPtr;
using Relay::RelayInRoomManager;

constexpr int kRowsMadeInAdvance = 10;
constexpr float kOpeningSeconds = 0.3f;
constexpr float kClosingSeconds = 0.2f;

/// Among equal scores the later arrival comes first.
bool RanksHigher(const PlayerPtr& a, const PlayerPtr& b) {
    // With 500 points for actors 2 and 5 and 900 for actor 1, the order is 1, 5, 2. The comparison
    // is strict, as std::sort requires.
    return std::pair(a->Score(), a->ActorNumber) > std::pair(b->Score(), b->ActorNumber);
}

}  // namespace

void RoomPlayerListingItem::Describe(Description<RoomPlayerListingItem>& type) {
    type.Base<PoolObjectBase>();
    OVYN_FIELDS(type, PlayerNameTxt, ScoreTxt, PlayerColorImg);
}

void RoomPlayerListingItem::Set(const std::string& playerName, int score, const Color& color) {
    OneLineText::Show(*PlayerNameTxt, playerName);
    PlayerColorImg->Color = color;
    UpdateScore(score);
}

void RoomPlayerListingItem::UpdateScore(int score) {
    ScoreTxt->SetText(Extensions::ToKString(score));
}

void RoomPlayersStats::Describe(Description<RoomPlayersStats>& type) {
    OVYN_FIELDS(type, ListParent, ListingTemplate, ScreenRoot, OpenBttn, CloseBttn);
}

void RoomPlayersStats::OnCreate() {
    if (!Network::InRoom() || GameManager::CurrentMod != GameMods::None) {
        OpenBttn->Node().Destroy();
        Node().Destroy();
        return;
    }
    OpenBttn->OnClick.Subscribe(*this, &RoomPlayersStats::Open);
    CloseBttn->OnClick.Subscribe(*this, &RoomPlayersStats::Close);
    listingPool.emplace(ListingTemplate, kRowsMadeInAdvance, ListParent);
    // UpdatePlayersList asks for rows from the highest score down, so each new one has to go below
    // those before it.
    listingPool->NewObjectsAsFirstSibling = false;

    RelayInRoomManager& room = RelayInRoomManager::Instance();
    room.PlayerLeft.Subscribe(*this, &RoomPlayersStats::HidePlayer);
    room.NewPlayerEntered.Subscribe(*this, &RoomPlayersStats::Welcome);
    room.PlayerPropertiesUpdate.Subscribe(*this, &RoomPlayersStats::UpdatePlayersList);
    ScreenRoot->SetActive(false);
    // Starts at zero scale so that the first opening grows from nothing.
    ScreenRoot->SetLocalScale(Vec3(0));
}

void RoomPlayersStats::OnStart() {
    if (listingPool) UpdatePlayersList();
}

void RoomPlayersStats::Open() {
    // A closing animation still under way must be stopped, or its completion would switch off the
    // window that was just opened.
    scaling.Stop();
    ScreenRoot->SetActive(true);
    scaling = Tween::ScaleTo(*ScreenRoot, Vec3(1), kOpeningSeconds);
}

void RoomPlayersStats::Close() {
    scaling.Stop();
    // The object is switched off only after it has shrunk, since doing so at once would hide the
    // animation.
    scaling = Tween::ScaleTo(*ScreenRoot, Vec3(0), kClosingSeconds).OnComplete([root = ScreenRoot] {
        SetActive(root, false);
    });
}

void RoomPlayersStats::UpdatePlayersList() {
    std::vector<PlayerPtr> players = RelayInRoomManager::Instance().GetPlayerList();
    std::sort(players.begin(), players.end(), RanksHigher);
    for (const PlayerPtr& player : players) ShowPlayer(player);
}

RoomPlayerListingItem* RoomPlayersStats::FindRow(int actorNumber) const {
    if (!listingPool) return nullptr;
    for (RoomPlayerListingItem* row : listingPool->GetAllActive()) {
        if (row->ObjectUniqueId == actorNumber) return row;
    }
    return nullptr;
}

void RoomPlayersStats::ShowPlayer(const PlayerPtr& player) {
    const int slot = Relay::GetPlayerIndex(player);
    if (slot < 0) return;  // The slot arrives as a change of properties, which brings the list here again.
    if (!listingPool) return;

    RoomPlayerListingItem* row = FindRow(player->ActorNumber);
    if (!row) {
        row = listingPool->GetObject();
        // erase returns 1 for a player whom Welcome recorded, and the row then moves to the top.
        // It returns 0 for those already present when the list was made. Either way the mark is
        // gone, so the move happens once.
        if (newcomers.erase(player->ActorNumber) > 0) row->Node().SetSiblingIndex(0);
    }
    // FindRow depends on this id. Without it the next update would not recognise the row and would
    // take another for the same player.
    row->ObjectUniqueId = player->ActorNumber;
    row->Set(player->NickName, player->Score(), RelayInRoomManager::Instance().ColorOfSlot(slot));
}

// The slot may come with the player or only later, with a change of properties; the row waits for it either way.
void RoomPlayersStats::Welcome(const PlayerPtr& player) {
    // Recorded before ShowPlayer, which uses the mark at once if the slot is already known.
    newcomers.insert(player->ActorNumber);
    ShowPlayer(player);
}

void RoomPlayersStats::HidePlayer(const PlayerPtr& player) {
    // The player may leave before a slot arrived, in which case the mark is still there and no row
    // exists.
    newcomers.erase(player->ActorNumber);
    if (listingPool) listingPool->ResetPooledObject(FindRow(player->ActorNumber));
}

}  // namespace Ovyn
