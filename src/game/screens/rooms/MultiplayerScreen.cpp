/*
 * Brings the player from the menu into an online room. Connection and list events are followed
 * from creation on, room entry events only while the screen is enabled. Connect checks for
 * internet and then joins the relay, and the panels show which stage has been reached. Joining a
 * listed room leaves the browser usable after a rejected PIN, whereas quick join and creation go
 * through CommitToEntering, after which failures lead to a reloaded menu. All successful entries
 * meet in OnJoinedRoom, which loads the map.
 */
#include "game/screens/rooms/MultiplayerScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/common/LifecycleEvents.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/web/InternetChecker.h"
#include "game/online/ads/AdsHelper.h"
#include "game/online/network/Network.h"
#include "game/online/rooms/RelayManager.h"
#include "game/online/rooms/RoomPlayersIndexing.h"
#include "game/play/room/RelayInRoomManager.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameInstance.h"
#include "game/profile/setup/GameManager.h"
#include "game/profile/setup/GameUtil.h"
#include "game/screens/menu/MapSelectionUi.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/LoadingScreen.h"
#include "game/widgets/PopUps.h"

namespace Ovyn {
namespace {

using Relay::RelayManager;
using Relay::RoomManagement;

constexpr int kRowsMadeInAdvance = 10;
constexpr int kOfflineErrorCode = 551;

// The way out of a failed entry: a new menu scene brings a new screen, with an uncommitted state
// and its own back steps.
void RestartMenu() {
    LoadingScreen::ShowLoading();
    LoadingScreen::HidePopUpLoading();
    Scenes::Load("MainMenu");
}

}  // namespace

void MultiplayerScreen::Describe(Description<MultiplayerScreen>& type) {
    OVYN_FIELDS(type, RoomsPanel, NoInternet, Connecting, NoRooms, RoomListingParent, RoomListingTemplate,
                MainCreateRoomButton, JoinRandomBttn, EvenColor, OddColor);
    OVYN_FIELDS(type, CreateRoomPanel, RoomNameInput, PlayerCountSlider, PlayerCountTxt, PrivateRoomToggle,
                RoomPinInput, CreateRoomButton, MapSelection);
}

void MultiplayerScreen::OnCreate() {
    Instancer::OnCreate();
    roomListingPool.emplace(RoomListingTemplate, kRowsMadeInAdvance, RoomListingParent, false, false);
    InitCreatePanel();
    JoinRandomBttn->OnClick.Subscribe(*this, &MultiplayerScreen::JoinRandomRoom);
    SetActive(NoRooms, false);

    RoomManagement::Instance();
    RoomManagement::RoomListUpdated.Subscribe(*this, &MultiplayerScreen::RefreshRoomList);
    RelayManager::Connected.Subscribe(*this, &MultiplayerScreen::OnConnected);
    RelayManager::ConnectionLost.Subscribe(*this, &MultiplayerScreen::OnConnectionFailure);
    RelayManager::Disconnected.Subscribe(*this, &MultiplayerScreen::OnConnectionFailure);
    InternetChecker::OnInternetStateChange.Subscribe(*this, &MultiplayerScreen::OnConnectivityChange);
    // Another screen, or an earlier menu, may have joined the lobby already.
    if (Network::Client().InLobby()) RefreshRoomList(RoomManagement::Rooms(), {}, {});
}

void MultiplayerScreen::OnEnable() {
    RoomManagement::JoinedRoom.Subscribe(*this, &MultiplayerScreen::OnJoinedRoom);
    RoomManagement::JoinRandomFailed.Subscribe(*this, &MultiplayerScreen::CreateRoomForQuickJoin);
    RoomManagement::FailedToJoinRoom.Subscribe(*this, &MultiplayerScreen::OnJoinFailed);
    RoomManagement::FailedToCreateRoom.Subscribe(*this, &MultiplayerScreen::OnCreateFailed);
    RoomManagement::PinRejected.Subscribe(*this, &MultiplayerScreen::OnPinRejected);

    SetActive(Connecting, !Network::Client().IsConnectedAndReady());
    SetActive(NoInternet, !InternetChecker::IsConnected());
    if (!RelayManager::IsConnected()) Connect();
    Network::Client().LeaveRoom(true);
}

void MultiplayerScreen::OnDisable() {
    // This list must match the subscriptions in OnEnable. An event left out would still reach the
    // screen while it is disabled.
    for (Event<>* event :
         {&RoomManagement::JoinedRoom, &RoomManagement::JoinRandomFailed, &RoomManagement::FailedToJoinRoom,
          &RoomManagement::FailedToCreateRoom, &RoomManagement::PinRejected}) {
        event->Unsubscribe(*this);
    }
    SetActive(Connecting, false);
}

// Callers do not await this, so they carry on while the connectivity check is pending. It ends in
// one of three ways: the offline panel, a refreshed list if the client is already in the lobby, or
// a connection attempt that OnConnected or OnConnectionFailure concludes.
Task<> MultiplayerScreen::Connect() {
    if (!co_await InternetChecker::Instance()->CheckConnectivity()) co_return ShowOffline();
    SetActive(NoInternet, false);
    if (Network::Client().InLobby()) {
        // No connection attempt follows on this path, so the panel is hidden here and not left to
        // OnConnected.
        SetActive(Connecting, false);
        co_return RefreshRoomList({}, {}, RoomManagement::Rooms());
    }
    SetActive(Connecting, true);
    SetActive(NoRooms, false);
    RelayManager::Connect(Relay::kGameVersion);
}

void MultiplayerScreen::OnConnected() {
    SetActive(Connecting, false);
    SetActive(NoInternet, false);
}

void MultiplayerScreen::OnConnectivityChange(bool isConnected) {
    if (isConnected) {
        Connect();
    } else {
        ShowOffline();
    }
}

void MultiplayerScreen::OnConnectionFailure() {
    // The popup comes last, or the back step that closes the create panel would close the popup instead.
    LoadingScreen::HidePopUpLoading();
    ShowOffline();
    // Before a commitment the callback is empty: the player stays on the offline panel, and
    // OnConnectivityChange can connect again. After one, closing the error reloads the menu.
    PopUps::ShowGenericError("P500", isCommitted ? RestartMenu : VoidCallback());
}

void MultiplayerScreen::ShowOffline() {
    // The back step registered by OpenCreatePanel closes the panel. After a commitment the stack
    // has been emptied, so there is no such step to perform.
    if (CreateRoomPanel->Node().IsActive() && !isCommitted) BackManager::PerformBack();
    if (roomListingPool) roomListingPool->ResetAllPooledObjects();
    SetActive(NoInternet, true);
    SetActive(Connecting, false);
    SetActive(NoRooms, false);
}

void MultiplayerScreen::JoinRoom(int selectedRoomUId, const std::string& pin) {
    // A second tap while a room is being entered is dropped, so it cannot replace requestedRoomUId
    // or send another request.
    if (Network::Client().State() == Relay::ClientState::EnteringRoom || Network::InRoom()) return;
    Log::Info("Joining Room ({})...", selectedRoomUId);
    LoadingScreen::ShowPopUpLoading();
    if (!InternetChecker::IsConnected()) {
        // The loading popup is already up at this point, so closing the error has to take it down
        // as well.
        return PopUps::ShowGenericError(kOfflineErrorCode, [] { LoadingScreen::HidePopUpLoading(); });
    }
    // Remembered so that OnPinRejected can find the row that should ask again.
    requestedRoomUId = selectedRoomUId;
    RoomManagement::JoinRoom(std::to_string(selectedRoomUId), pin);
}

void MultiplayerScreen::JoinRandomRoom() {
    CommitToEntering("play_online_join_random", "join_random_room");
    // A false result is treated as a failed join at once. A failure reported later through
    // JoinRandomFailed is different: it makes the player create a room.
    if (!RoomManagement::JoinRandomRoom()) OnJoinFailed();
}

// Shared by quick join and room creation. It runs before the request is sent, so that a failure
// arriving afterwards already finds isCommitted set.
void MultiplayerScreen::CommitToEntering(std::string_view placement, std::string_view analyticsEvent) {
    isCommitted = true;
    LoadingScreen::ShowPopUpLoading();
    BackManager::RemoveAll();
    Ads::AdsHelper::ShowInterstitialByOrder(false, placement);
    AnalyticsMan::LogEvent(analyticsEvent);
}

void MultiplayerScreen::OnJoinedRoom() {
    // Another player wrote the map's name, and it is about to be loaded as a scene.
    const std::string map = Network::RoomProperty<std::string>(Relay::RoomPropertyKeys::Map).value_or("");
    if (!GameInstance::FindMap(map)) {
        // The room has been entered by now, so it must be left before the error offers a new menu.
        Network::Client().LeaveRoom(false);
        return OnJoinFailed();
    }
    LoadingScreen::HidePopUpLoading();
    Network::Client().SetNickName(DataManager::Data().UserName);
    Relay::RelayInRoomManager::SetPlayerBadge(Network::LocalPlayer(), DataManager::Data().SelectedPlayerBadge);
    // Whoever joins next waits for this player's slot, so it is taken before the long load.
    Relay::RoomPlayersIndexing::Instance().RefreshData();
    // The room's map replaces whatever was selected locally, so that the player loads the same
    // scene as the others.
    GameManager::SelectedMap = map;
    Network::Client().SetPaused(true);
    GameUtil::LoadSceneWithPauses("Gameplay", "play_joined_room");
}

void MultiplayerScreen::OnJoinFailed() {
    // The menu is reloaded whether or not the player had committed, so this also serves a failed
    // join from the list.
    PopUps::ShowGenericError("JR500", RestartMenu);
    AnalyticsMan::LogEvent("failed_join_room");
}

void MultiplayerScreen::OnCreateFailed() {
    PopUps::ShowGenericError("CR500", RestartMenu);
    AnalyticsMan::LogEvent("failed_create_room");
}

void MultiplayerScreen::OnPinRejected() {
    LoadingScreen::HidePopUpLoading();
    // The row may have left the list while the request was out; then only the loading popup is
    // closed.
    if (RoomListingUiElement* row = FindRow(requestedRoomUId)) row->AskForPin();
}

}  // namespace Ovyn
