/*
 * Holds the create-room form and the two ways of making a room: from the form, or automatically
 * when quick join finds none. Every change to the form runs OnCreateFormChange, which works out
 * the whole panel state again from the controls. Closing the panel resets the form through its
 * disabled callback. Neither creation path loads the map itself; that waits for OnJoinedRoom.
 */
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/common/LifecycleEvents.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/text/StringExtension.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameInstance.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/menu/MapSelectionUi.h"
#include "game/screens/rooms/MultiplayerScreen.h"
#include "game/widgets/BackManager.h"

namespace Ovyn {
namespace {

constexpr int kShortestName = 4;  // characters
constexpr int kFewestPlayers = 2;
constexpr int kMostPlayers = 10;
constexpr int kUsualPlayers = 6;

int CurrentMillisecond() {
    // Yields 0 to 999, which is added to random numbers below to vary them further.
    return static_cast<int>(Common::UDateTime::NowTimestamp() % 1000);
}

/// A public room of the local player's, with a fresh id.
Relay::RoomProperty NewRoom(std::string name, int capacity, std::string map) {
    return {.Name = std::move(name),
            .CreatorName = DataManager::Data().UserName,
            .RoomUniqueId = Random::Range(1, 89'897'787) + CurrentMillisecond(),
            .PlayersCount = 1,
            .PlayersMaxCount = capacity,
            .MapSceneName = std::move(map)};
}

}  // namespace

void MultiplayerScreen::InitCreatePanel() {
    PlayerCountSlider->SetRange(kFewestPlayers, kMostPlayers, true);
    MapSelection->Init({});
    // Needs the slider's range to be set already, and runs before the subscriptions so that the
    // form starts out consistent.
    ResetCreatePanel();

    MainCreateRoomButton->OnClick.Subscribe(*this, &MultiplayerScreen::OpenCreatePanel);
    CreateRoomButton->OnClick.Subscribe(*this, &MultiplayerScreen::CreateRoom);
    // Tied to the panel being disabled, so the form is reset however it gets closed.
    CreateRoomPanel->DisabledCallbacks.Subscribe(*this, &MultiplayerScreen::ResetCreatePanel);
    RoomNameInput->OnValueChanged.Subscribe(*this, &MultiplayerScreen::OnCreateFormChange);
    RoomPinInput->OnValueChanged.Subscribe(*this, &MultiplayerScreen::OnCreateFormChange);
    PrivateRoomToggle->OnValueChanged.Subscribe(*this, &MultiplayerScreen::OnCreateFormChange);
    PlayerCountSlider->OnValueChanged.Subscribe(*this, &MultiplayerScreen::OnCreateFormChange);
}

void MultiplayerScreen::OpenCreatePanel() {
    SetActive(CreateRoomPanel, true);
    SetActive(RoomsPanel, false);
    // ShowOffline also relies on this step to close the panel when the connection fails.
    BackManager::RegisterBack(TiedTo(*this, [this] { CloseCreatePanel(); }));
    AnalyticsMan::LogEvent("main_create_room");
}

void MultiplayerScreen::CloseCreatePanel() {
    SetActive(CreateRoomPanel, false);
    SetActive(RoomsPanel, true);
}

void MultiplayerScreen::ResetCreatePanel() {
    // The silent setters keep the change handler from running on a half-reset form; the call at
    // the end runs it once. The generated name is long enough to pass the check, so a public room
    // can be created straight away.
    RoomNameInput->SetTextSilently(fmt::format("Room_{}", Random::Range(111, 99'999)));
    RoomPinInput->SetTextSilently("");
    PrivateRoomToggle->SetOnSilently(false);
    PlayerCountSlider->SetValueSilently(kUsualPlayers);
    OnCreateFormChange();
}

void MultiplayerScreen::OnCreateFormChange() {
    const bool isPrivate = PrivateRoomToggle->IsOn();
    SetActive(RoomPinInput, isPrivate);
    RoomPinInput->ReadOnly = !isPrivate;
    PlayerCountTxt->SetText(std::to_string(RoundToInt(PlayerCountSlider->Value())));

    // Counts characters, not bytes: three Arabic letters take six bytes but are still too short a
    // name.
    const bool hasName = Utf8::Length(RoomNameInput->Text()) >= kShortestName;
    // Digits are converted before counting because size() counts bytes, and an Arabic digit takes
    // two in UTF-8. Four of them would otherwise count as 8.
    const bool hasPin = StringExtension::ReplaceAllArabicDigits(RoomPinInput->Text()).size() == kPinDigits;
    CreateRoomButton->SetInteractable(hasName && (hasPin || !isPrivate));
}

void MultiplayerScreen::CreateRoom() {
    // The form is copied before anything else happens, since disabling the panel would replace the
    // name and clear the PIN.
    Relay::RoomProperty room =
        NewRoom(RoomNameInput->Text(), RoundToInt(PlayerCountSlider->Value()), MapSelection->SelectedMap);
    room.IsPrivate = PrivateRoomToggle->IsOn();
    room.Pin = StringExtension::ReplaceAllArabicDigits(RoomPinInput->Text());
    CommitToEntering("play_online_create_room", "create_room");
    Relay::RoomManagement::CreateRoom(room);
}

// Reached when JoinRandomFailed is raised. JoinRandomRoom has committed by then, so the ad and the
// loading popup are not requested again.
void MultiplayerScreen::CreateRoomForQuickJoin() {
    GameManager::SelectedMap = GameInstance::GetRandomMap();
    // Gives 0 to 499: a draw of 300 at millisecond 750 makes 1050, which leaves 50.
    const int number = (Random::Range(1, 500) + CurrentMillisecond()) % 500;
    const std::string name = LocalizedString("غرفة ", "Room ").GetValue() + std::to_string(number);
    Relay::RoomManagement::CreateRoom(
        NewRoom(name, Relay::RoomManagement::kQuickJoinPlayers, GameManager::SelectedMap));
}

}  // namespace Ovyn
