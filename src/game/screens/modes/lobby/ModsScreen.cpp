/*
 * Takes the player from a chosen mode, through a waiting room, to the loading of the play scene.
 * SelectMod keeps a copy of the catalogue entry and asks for a room; the join event leads to
 * OnJoinedRoom, which opens the lobby or, for a mode without one, starts the match. After that the
 * room drives the screen: the master client writes bots and the start of the match as room
 * properties, and OnRoomPropsUpdated acts on those changes. StopRoutines is what halts the adding
 * of bots, so it is called wherever the lobby ends or fills.
 */
#include "game/screens/modes/lobby/ModsScreen.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/text/LanguageSelector.h"
#include "game/common/text/StringExtension.h"
#include "game/online/ads/AdsHelper.h"
#include "game/online/network/Network.h"
#include "game/online/rooms/RoomProperty.h"
#include "game/play/bots/GameBotsData.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/LoadingScreen.h"
#include "game/widgets/PopUps.h"
#include "game/widgets/controls/SmallWidgets.h"

namespace Ovyn {

using Relay::RoomPropertyKeys;

constexpr int kRowsMadeInAdvance = 10;
constexpr int kShortestWaitForBot = 2;  // s
constexpr int kLongestWaitForBot = 9;

void PlayerNameListItem::Describe(Description<PlayerNameListItem>& type) {
    type.Base<PoolObjectBase>();
    OVYN_FIELDS(type, NameTxt, NumberTxt);
}

void PlayerNameListItem::SetData(const std::string& playerName, const std::string& number) const {
    OneLineText::Show(*NameTxt, playerName);
    NumberTxt->SetText(number);
}

void ModsScreen::Describe(Description<ModsScreen>& type) {
    OVYN_FIELDS(type, NoInternet, Connecting, EventsMainScreen, ModsLobbyRoot, LobbyHeaderImg, LobbyHeaderTxt,
                LobbyIconImg, MinimumPlayersFormat, MinimumPlayersTxt, StartBttn, WaitingSign, PlayersListingParent,
                PlayerListingItem);
    type.Property("TakenSeats", &ModsScreen::TakenSeats);
    type.Method("SelectMod", &ModsScreen::SelectMod);
    type.Method("AddBot", &ModsScreen::AddBot);
    type.Method("RemoveBot", &ModsScreen::RemoveBot);
    type.Method("LeaveGamePopup", &ModsScreen::LeaveGamePopup);
}

void ModsScreen::OnCreate() {
    // Until this has run, GeneratePlayersList returns without touching the list.
    playersListingPool.emplace(&PlayerListingItem->Node(), kRowsMadeInAdvance, PlayersListingParent);
    playersListingPool->NewObjectsAsFirstSibling = false;
    StartBttn->OnClick.Subscribe(*this, &ModsScreen::OnStartPressed);
    // Stays off until RefreshSeats finds enough seats taken.
    StartBttn->SetInteractable(false);
}

// An index outside the catalogue, or a missing catalogue, leaves the earlier choice untouched and
// opens no loading pop-up.
void ModsScreen::SelectMod(int modIndex) {
    const auto catalogue = GameModsManager::Instance();
    if (!catalogue || modIndex < 0 || modIndex >= std::ssize(catalogue->Mods)) return;
    activeMod = catalogue->Mods[modIndex];
    LoadingScreen::ShowPopUpLoading();
    // These values must be set before JoinWaitingRoom, which builds its search from the current
    // mode and map. Index 0 gives mode number 1.
    GameManager::CurrentMod = static_cast<GameMods>(modIndex + 1);
    GameManager::SelectedMap = activeMod.MapScene;
    GameManager::StartInCar = activeMod.StartInCar;
    if (activeMod.HasLobby) DressLobby();

    // The outcome arrives later as an event: OnJoinedRoom on success, CreateRoom when no waiting
    // room fits. The loading pop-up stays up until one of the handlers hides it.
    JoinWaitingRoom();
    Ads::AdsHelper::ShowInterstitialByOrder(false, "select_mod_bttn");
    AnalyticsMan::LogEvent(GameManager::CurrentMod == GameMods::King ? "mods_select_bttn_King"
                                                                     : "mods_select_bttn_Racing");
}

void ModsScreen::DressLobby() const {
    LobbyHeaderImg->Sprite = activeMod.LobbyImage;
    LobbyHeaderTxt->Text = activeMod.ModName.GetAllFixed();
    LobbyHeaderTxt->UpdateLanguage();
    LobbyIconImg->Sprite = activeMod.LobbyIconImage;
    SetActive(LobbyIconImg, activeMod.LobbyIconImage != nullptr);
    MinimumPlayersTxt->SetText(
        StringExtension::FixRtlLetters(Fill(MinimumPlayersFormat.GetValue(), activeMod.MinimumPlayersCount)));
}

void ModsScreen::OnJoinedRoom() {
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    if (!room) return;
    Network::Client().SetNickName(DataManager::Data().UserName);
    // A room joined late can already hold bots, so they are read from its properties before the
    // seats are counted.
    Bots = RoomBots::Of(*room);
    RefreshSeats();
    // The room can be gone again by the time the fade calls back, hence the second check inside.
    Common::BlackFade::QuickFadeInAndOut(TiedTo(*this, [this] {
        LoadingScreen::HidePopUpLoading();
        if (!Network::InRoom()) return;
        activeMod.HasLobby ? ShowLobby() : StartGame();
    }));
    StartAddingBots();
}

void ModsScreen::ShowLobby() {
    isInLobby = true;
    // OnMasterSwitched repeats this, because the role can pass to this client while the lobby is
    // open.
    SetActive(StartBttn, Network::IsMasterClient());
    // The map written in the room takes precedence; the mode's own map is the fallback when the
    // room names none.
    GameManager::SelectedMap = Network::RoomProperty<std::string>(RoomPropertyKeys::Map).value_or(activeMod.MapScene);
    ModsLobbyRoot->SetActive(true);
    EventsMainScreen->SetActive(false);
    BackManager::RegisterBack(TiedTo(*this, &ModsScreen::LeaveGamePopup));
    GeneratePlayersList();
}

// Serves both a chosen exit and a lost connection. It leaves the registered back action in place,
// and clearing isInLobby is what tells LeaveGamePopup that the lobby is gone.
void ModsScreen::CloseLobby() {
    isInLobby = false;
    StopRoutines(*this);
    ModsLobbyRoot->SetActive(false);
    EventsMainScreen->SetActive(true);
}

int ModsScreen::TakenSeats() const {
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    // Without a room the result is 0, even if Bots still holds entries from the last one.
    return room ? room->PlayerCount() + Bots.Count() : 0;
}

void ModsScreen::RefreshSeats() {
    GeneratePlayersList();
    // With a minimum of 2, a maximum of 6 and 3 seats taken, Start can be pressed and the waiting
    // sign still turns.
    StartBttn->SetInteractable(TakenSeats() >= activeMod.MinimumPlayersCount);
    SetActive(WaitingSign, TakenSeats() < activeMod.MaxPlayersCount);
}

void ModsScreen::GeneratePlayersList() {
    if (!playersListingPool) return;
    // Rows are released before the room is looked up, so losing the room empties the list.
    playersListingPool->ResetAllPooledObjects();
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    if (!room) return;

    int number = 0;
    const auto addRow = [&](const std::string& name) {
        PlayerNameListItem* row = playersListingPool->GetObject();
        row->SetData(name, std::to_string(++number));
        return row;
    };
    const std::string you = LocalizedString("أنت", "You").GetValue();
    // Players' rows carry their actor number as id; the rows of bots are given none.
    for (const auto& [actor, player] : room->Players)
        addRow(player->IsLocal ? you : player->NickName)->ObjectUniqueId = actor;
    // The numbering runs on from the players: after 2 players the first bot is number 3.
    for (const Bot& bot : Bots.Bots) addRow(bot.NickName);
}

void ModsScreen::StartAddingBots() {
    // Stopping first keeps a second call, such as after a change of master, from leaving two
    // routines adding bots side by side.
    StopRoutines(*this);
    if (activeMod.BotsAllowed && Network::IsMasterClient()) AddBotsOverTime();
}

Routine ModsScreen::AddBotsOverTime() {
    while (Network::IsMasterClient()) {
        // Range leaves out its upper end, so the 1 added makes 9 a possible wait: 2 to 9 whole
        // seconds.
        co_await Seconds(static_cast<float>(Random::Range(kShortestWaitForBot, kLongestWaitForBot + 1)));
        // Counted after the wait, because players may have taken the last seats meanwhile.
        if (TakenSeats() >= activeMod.MaxPlayersCount) break;
        AddBot();
    }
}

void ModsScreen::AddBot() {
    // Checked here too, since AddBot can also be called by name from outside the routine.
    const bool hasSeat = Network::IsMasterClient() && TakenSeats() < activeMod.MaxPlayersCount;
    const std::optional<Bot> bot = hasSeat ? GameBotsData::GetRandom() : std::nullopt;
    // With no free seat or no bot to be had, the routine ends instead of trying again.
    if (!bot) return StopRoutines(*this);
    Network::Client().SetRoomProperties(Bots.Add(*bot));
}

void ModsScreen::RemoveBot() {
    // With 3 bots the index drawn is 0, 1 or 2.
    if (Bots.Count() > 0) Network::Client().SetRoomProperties(Bots.Remove(Random::Range(0, Bots.Count())));
}

void ModsScreen::OnRoomPropsUpdated(const Relay::Properties& changes) {
    // OnStartPressed only sets this property; the match itself starts here. A change that does not
    // mention it counts as false.
    if (changes.Get<bool>(RoomPropertyKeys::GameStarted).value_or(false)) StartGame();
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    if (!room || !changes.contains(BotsCountPropKey)) return;
    // The master client's Bots is where the changes come from, so only the other clients read them
    // back from the room.
    if (!Network::IsMasterClient()) Bots = RoomBots::Of(*room);
    RefreshSeats();
}

void ModsScreen::OnPlayerEntered() {
    RefreshSeats();
    if (TakenSeats() >= activeMod.MaxPlayersCount) StopRoutines(*this);
}

void ModsScreen::OnMasterSwitched() {
    SetActive(StartBttn, Network::IsMasterClient());
    // The new master carries on from the bots it has been copying from the room.
    StartAddingBots();
}

void ModsScreen::OnStartPressed() {
    // The role and the seats can both change after the button was last refreshed, so the press is
    // checked again.
    if (!Network::IsMasterClient() || TakenSeats() < activeMod.MinimumPlayersCount) return;
    // No further bot may join once the match has been announced.
    StopRoutines(*this);
    Network::Client().SetRoomProperties({{RoomPropertyKeys::GameStarted, true}});
    AnalyticsMan::LogEvent("mods_start_bttn");
}

void ModsScreen::StartGame() {
    SetActive(WaitingSign, false);
    LoadingScreen::ShowLoading();
    Network::Client().SetPaused(true);  // until the play scene is there to receive the room's objects
    Scenes::Load("Gameplay");
}

void ModsScreen::LeaveGamePopup() {
    // The back action of a lobby that a lost connection has closed passes the press on.
    if (!isInLobby) return static_cast<void>(BackManager::PerformBack());

    const std::string leave = LocalizedString("مغادرة اللعبة", "Leave Game").GetValueFixed();
    const LocalizedString question("هل أنت متأكد من رغبتك بمغادرة التحدي؟", "Are you sure you want to leave the game");
    // This popup was itself opened by the back action, so a player who stays needs it registered
    // again for the next press.
    const auto stay = [this] { BackManager::RegisterBack(TiedTo(*this, &ModsScreen::LeaveGamePopup)); };
    PopUps::ShowTwoBttnsPopup(leave, question.GetValueFixed(), TiedTo(*this, &ModsScreen::LeaveGame),
                              TiedTo(*this, stay), leave, LocalizedString("إلغاء", "Cancel").GetValueFixed());
}

// Not tied to the screen: a back press can close that before the server has answered, or the connection can drop.
Task<> ModsScreen::CoverUntilRoomIsLeft() {
    LoadingScreen::ShowLoading();
    co_await Until([] { return Network::Client().State() != Relay::ClientState::LeavingRoom; });
    LoadingScreen::HideLoading();
}

void ModsScreen::LeaveGame() {
    StopRoutines(*this);
    Common::BlackFade::QuickFadeInAndOut(TiedTo(*this, [this] {
        // The cover is shown only if leaving has begun; the lobby closes either way.
        if (Network::Client().LeaveRoom(/*keepSeat=*/true)) CoverUntilRoomIsLeft();
        CloseLobby();
    }));
}

}  // namespace Ovyn
