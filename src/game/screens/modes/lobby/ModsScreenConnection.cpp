/*
 * Links the screen to the connection and to the waiting rooms. While the screen is enabled it
 * listens to the network's events, connects if needed, and turns the selected mode into a random
 * join or, when nothing fits, a new room. Search and creation use the same properties, so a room
 * made here can be found by the next player who picks the same mode and map. Failures end in an
 * error pop-up.
 */
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/web/InternetChecker.h"
#include "game/online/network/Network.h"
#include "game/online/rooms/RelayManager.h"
#include "game/online/rooms/RoomManagement.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/modes/lobby/ModsScreen.h"
#include "game/widgets/LoadingScreen.h"
#include "game/widgets/PopUps.h"

namespace Ovyn {
namespace {

using Relay::RelayManager;
using Relay::RoomManagement;

constexpr int kRoomNumbers = 99999999;

/// What a room of the selected mode has in common with all others that are still waiting.
Relay::Properties WaitingRoomProperties() {
    using Keys = Relay::RoomPropertyKeys;
    // GameStarted is part of the search, so a room drops out of it as soon as its master starts
    // the match.
    return {{Keys::Mod, static_cast<int>(GameManager::CurrentMod)},
            {Keys::Map, GameManager::SelectedMap},
            {Keys::GameStarted, false},
            {Keys::GameVersion, Network::AppVersion()}};
}

}  // namespace

// One table serves both subscribing and unsubscribing, so an event added here is handled in both.
// Being a template defined in this source file, it can be used only here.
template <class Action>
void ModsScreen::ForEachEvent(Action action) {
    action(InternetChecker::OnInternetStateChange, &ModsScreen::OnInternetStateChange);
    action(RelayManager::Connected, &ModsScreen::OnConnected);
    action(RelayManager::ConnectionLost, &ModsScreen::OnConnectionLost);
    action(RelayManager::Disconnected, &ModsScreen::OnConnectionLost);
    action(RoomManagement::JoinedRoom, &ModsScreen::OnJoinedRoom);
    action(RoomManagement::FailedToJoinRoom, &ModsScreen::OnJoinFailed);
    // Finding no room is the normal case for the first player of a mode, and leads to a new room
    // instead of an error.
    action(RoomManagement::JoinRandomFailed, &ModsScreen::CreateRoom);
    action(RoomManagement::FailedToCreateRoom, &ModsScreen::OnCreateFailed);
    action(RoomManagement::MasterClientSwitched, &ModsScreen::OnMasterSwitched);
    action(RoomManagement::PlayerLeft, &ModsScreen::RefreshSeats);
    action(RoomManagement::NewPlayerEntered, &ModsScreen::OnPlayerEntered);
    action(RoomManagement::RoomPropsUpdated, &ModsScreen::OnRoomPropsUpdated);
}

void ModsScreen::OnEnable() {
    ForEachEvent([this](auto& event, auto handler) { event.Subscribe(*this, handler); });
    ShowOverlays(!Network::Client().IsConnectedAndReady(), !InternetChecker::IsConnected());
    if (!Network::IsConnected()) Connect();
    Network::Client().SetNickName(DataManager::Data().UserName);
    // Bots of an earlier room must not be counted in the next one.
    Bots = {};
}

void ModsScreen::OnDisable() {
    ForEachEvent([this](auto& event, auto) { event.Unsubscribe(*this); });
    // Leaves the main view showing, so that the screen opens on it next time and not on an old
    // lobby.
    SetActive(ModsLobbyRoot, false);
    SetActive(EventsMainScreen, true);
    ShowOverlays(false, false);
}

void ModsScreen::ShowOverlays(bool connecting, bool noInternet) const {
    SetActive(Connecting, connecting);
    SetActive(NoInternet, noInternet);
}

Task<> ModsScreen::Connect() {
    const bool isOnline = co_await InternetChecker::Instance()->CheckConnectivity();
    // The screen may have been closed during the check; it must then neither show overlays nor
    // connect.
    if (!IsActiveAndEnabled()) co_return;
    ShowOverlays(isOnline && !Network::Client().IsConnectedAndReady(), !isOnline);
    if (isOnline) RelayManager::Connect(Relay::kGameVersion);
}

void ModsScreen::OnConnected() {
    ShowOverlays(false, false);
}

void ModsScreen::OnInternetStateChange(bool isConnected) {
    NoInternet->SetActive(!isConnected);
    if (isConnected) Connect();
}

// Also reached without any event, when JoinWaitingRoom gets false from its request.
void ModsScreen::OnConnectionLost() {
    CloseLobby();
    LoadingScreen::HidePopUpLoading();
    PopUps::ShowGenericError("P500");
    ShowOverlays(false, true);
}

void ModsScreen::JoinWaitingRoom() {
    if (!RoomManagement::JoinRandomRoom(WaitingRoomProperties(), activeMod.MaxPlayersCount)) OnConnectionLost();
}

void ModsScreen::CreateRoom() {
    Relay::RoomOptions options{.MaxPlayers = activeMod.MaxPlayersCount, .CustomProperties = WaitingRoomProperties()};
    // Every property is listed by key as well, because others search for the room by these same
    // values.
    for (const auto& [key, value] : options.CustomProperties) options.ListedKeys.push_back(key);
    // The number may be negative. It is printed with seven significant digits: 12345678 gives
    // "Mod-Room-1.234568E+07".
    const float number = Time::Now() + static_cast<float>(Random::Range(-kRoomNumbers, kRoomNumbers));
    RoomManagement::CreateRoom(fmt::format("Mod-Room-{:.7G}", number), options);
}

void ModsScreen::OnCreateFailed() {
    PopUps::ShowGenericError("CR500", [] { LoadingScreen::HidePopUpLoading(); });
    AnalyticsMan::LogEvent("failed_create_room_mods");
}

void ModsScreen::OnJoinFailed() {
    PopUps::ShowGenericError("JR500", [] {
        // The full loading screen goes up before the pop-up one goes down, so the scene change
        // stays covered.
        LoadingScreen::ShowLoading();
        LoadingScreen::HidePopUpLoading();
        Scenes::Load("MainMenu");
    });
}

}  // namespace Ovyn
