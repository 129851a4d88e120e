/*
 * Runs the pause popup with its settings page, and the ways out of play. OnCreate wires the
 * buttons once, and the settings page is left through the back action that OpenSettings registers.
 * An action that needs the popup gone is parked in afterHide by DismissThen, and the OnHide
 * handler runs it. Both ways to the menu go through LeavePlay before they load a scene.
 */
#include "game/screens/shell/PauseScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/online/ads/AdsHelper.h"
#include "game/online/network/Network.h"
#include "game/play/car/CarController.h"
#include "game/play/car/EnterExitVehicle.h"
#include "game/play/character/CharacterController.h"
#include "game/play/hud/GameplayUI.h"
#include "game/play/room/RelayInRoomManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/profile/setup/GameUtil.h"
#include "game/screens/menu/MainMenuController.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/LoadingScreen.h"
#include "game/widgets/animation/PanelAnimations.h"

namespace Ovyn {
namespace {

using SimpleCharacterController::CharacterController;
using VehicleController::CarController;
using VehicleController::EnterExitVehicle;

constexpr int kMainMenuIndex = 1;

EnterExitVehicle* OwnCarSeats() {
    return CarController::LocalPlayerCar ? CarController::LocalPlayerCar->Node().Get<EnterExitVehicle>() : nullptr;
}

// The HUD only tells that the player is in some car, so the seats of the player's own car are
// asked as well.
bool IsAtOwnWheel() {
    const auto hud = GameplayUI::Instance();
    return hud && hud->IsInCar() && OwnCarSeats() && OwnCarSeats()->IsLocalPlayerInThisVehicle;
}

bool CanTeleport() {
    const auto hud = GameplayUI::Instance();
    const auto character = CharacterController::LocalPlayerCharacter;
    return hud && !hud->IsInCar() && character && character->EnterExitVehicle && OwnCarSeats();
}

}  // namespace

void PauseScreen::Describe(Description<PauseScreen>& type) {
    type.Base<Prompt>();
    OVYN_FIELDS(type, PauseBttn, PauseFrame, SettingsFrame, RestartBttn, TeleportToCarBttn, SettingsBttn, MainMenuBttn);
}

Task<> PauseScreen::LoadScene(int sceneIndex) {
    LoadingScreen::HidePopUpLoading();
    LoadingScreen::ShowLoading();
    co_await EndOfFrame();
    Scenes::Load(sceneIndex);
}

void PauseScreen::LeavePlay() {
    // Set before the disconnect, so that code reacting to the lost connection already finds it
    // marked as intended.
    Relay::RelayInRoomManager::DisconnectedIntentionally = true;
    Network::Disconnect();
    GameManager::ResetGameSetup();
}

void PauseScreen::ReturnToMainMenu() {
    LeavePlay();
    LoadScene(kMainMenuIndex);
}

void PauseScreen::OnCreate() {
    Prompt::OnCreate();
    SetActive(SettingsFrame, false);
    PauseBttn->OnClick.Subscribe(*this, &PauseScreen::Pause);
    BindWhenAtRest(*RestartBttn, &PauseScreen::ResetCar);
    BindWhenAtRest(*TeleportToCarBttn, &PauseScreen::TeleportToCar);
    BindWhenAtRest(*SettingsBttn, &PauseScreen::OpenSettings);
    MainMenuBttn->OnClick.Subscribe(*this, &PauseScreen::GoToMainMenu);
    OnHide.Subscribe(*this, [this] {
        // The exchange empties afterHide before the action runs, so a later hide without an action
        // does not repeat this one.
        if (const VoidCallback action = std::exchange(afterHide, {})) action();
    });
}

// These change the back stack, which would get out of step with the pages if two of them met in one transition.
void PauseScreen::BindWhenAtRest(Button& button, void (PauseScreen::*action)()) {
    button.OnClick.Subscribe(*this, [this, action] {
        if (BackManager::CanBack()) (this->*action)();
    });
}

void PauseScreen::Pause() {
    PopupRoot = PauseFrame;
    Open();
    Ads::AdsHelper::ShowInterstitialByOrder(false, "pause_bttn");
    AnalyticsMan::LogEvent("pause_bttn");
}

void PauseScreen::ResetCar() {
    DismissThen("reset_car_bttn", [] {
        // Checked once the popup has hidden, not at the tap: play goes on meanwhile, and the
        // player may no longer be at the wheel. The reset is then skipped, but the ad call in
        // DismissThen still follows.
        if (IsAtOwnWheel()) CarController::LocalPlayerCar->ResetCar(true);
    });
}

void PauseScreen::TeleportToCar() {
    // Without a car to go to, the popup stays open.
    if (!CanTeleport()) return;
    DismissThen("teleport_to_car_bttn", [] {
        Common::BlackFade::QuickFadeInAndOut([] {
            // Tested a second time, as the character or the car may have gone during the hide and
            // the fade.
            if (CanTeleport()) OwnCarSeats()->GetIn(*CharacterController::LocalPlayerCharacter);
        });
    });
}

void PauseScreen::OpenSettings() {
    BackManager::RegisterBack(TiedTo(*this, [this] { CloseSettings(); }));
    // Switched on before its In animation, and switched off by CloseSettings only when the Out
    // animation has completed, so that the page is there for both.
    SetActive(SettingsFrame, true);
    ModalTimeline().Append(PauseFrame->Out()).Append(SettingsFrame->In());
    AnalyticsMan::LogEvent("gameplay_settings_bttn");
}

void PauseScreen::CloseSettings() {
    ModalTimeline().Append(SettingsFrame->Out()).Append(PauseFrame->In()).OnComplete([this] {
        SetActive(SettingsFrame, false);
    });
}

void PauseScreen::GoToMainMenu() {
    LeavePlay();
    MainMenuController::SetFinishedFirstLaunchMission();
    GameUtil::LoadSceneWithPauses("MainMenu", "pause_main_menu_bttn");
    AnalyticsMan::LogEvent("gameplay_main_menu_bttn");
}

void PauseScreen::DismissThen(const char* placement, VoidCallback action) {
    // The copy keeps only the pointer of placement until the popup has hidden, so callers must
    // pass a string that lives that long, such as a literal.
    afterHide = [=] {
        action();
        Ads::AdsHelper::ShowInterstitialByOrder(false, placement);
    };
    // Comes after afterHide is set, so that the action is in place however soon the popup hides.
    Dismiss();
    AnalyticsMan::LogEvent(placement);
}

}  // namespace Ovyn
