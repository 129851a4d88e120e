/*
 * Switches the play scene between walking and driving. EnableCarMode and EnableCharacterMode first
 * point the matching camera at its target and then go through SetIsInCar, which swaps cameras and
 * buttons and reports the new camera to the ActiveCameraHelper. The isInCar flag decides which
 * camera CurrentCamera returns, and name tags are projected through that one. Gold is refreshed by
 * an event while the HUD is enabled.
 */
#include "game/play/hud/GameplayUI.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/values/ActiveCameraHelper.h"
#include "game/common/values/Extensions.h"
#include "game/online/network/Network.h"
#include "game/play/car/CarController.h"
#include "game/play/character/CharacterController.h"
#include "game/play/character/TpsCamera.h"
#include "game/play/hud/CarDashboard.h"
#include "game/play/hud/RemotePlayerIdUI.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

const char* StartEvent() {
    // The mode counts only inside a room; outside one the event is the offline one whatever
    // CurrentMod holds.
    if (!Network::InRoom()) return "gameplay_offline";
    switch (GameManager::CurrentMod) {
        case GameMods::King: return "gameplay_mod_King";
        case GameMods::Racing: return "gameplay_mod_Racing";
        default: return "gameplay_online";
    }
}

}  // namespace

void GameplayUI::Describe(Description<GameplayUI>& type) {
    OVYN_FIELDS(type, CharacterCamera, CarCamera, CharacterUI, CarUI, CarSharedUI, ChangeCameraBttn, EnterCarBttn,
                ExitCarBttn, UnlockCarBttn, ChatBttn, RemotePlayerUIContainer, RemotePlayerIdUIPrefab, GoldTxt,
                DriftPointsHolder, DriftMan);
    type.Property("IsInCar", &GameplayUI::IsInCar);
}

void GameplayUI::OnEnable() {
    DataManager::OnCurrencyChange.Subscribe(*this, &GameplayUI::ShowGold);
    // A change made while the HUD was disabled was not reported to it, so the label is brought up
    // to date here.
    ShowGold();
}

void GameplayUI::OnStart() {
    AnalyticsMan::LogEvent(StartEvent());
    Assets::ReleaseUnused();
    Common::ActiveCameraHelper::Instance()->SetActiveCamera(CurrentCamera());
}

void GameplayUI::OnDisable() {
    DataManager::OnCurrencyChange.Unsubscribe(*this);
}

void GameplayUI::EnableCarMode(SceneObject& car, bool isDriver) {
    auto* controller = car.Get<VehicleController::CarController>();
    // Leaves before anything is touched, so a wrong object keeps the HUD in its present mode.
    if (!controller) return Log::Error("Invalid Car Target ({}).", car.Name);

    if (CarCamera) CarCamera->SetTarget(controller->CarScript);
    if (const auto dashboard = CarDashboard::Instance()) dashboard->SetPlayerCar(controller);
    SetIsInCar(true);
    // SetIsInCar(true) leaves these two groups alone, because whether the player drives is known
    // here. A passenger gets the shared group without the driver's.
    SetActive(CarUI, isDriver);
    SetActive(CarSharedUI, true);
}

void GameplayUI::EnableCharacterMode(SceneObject* character) {
    const auto local = SimpleCharacterController::CharacterController::LocalPlayerCharacter;
    // If there is no local character either, the camera's target becomes null and it stays where
    // it is.
    if (!character && local) character = &local->Node();
    if (CharacterCamera) CharacterCamera->Target = character;
    SetIsInCar(false);
}

void GameplayUI::SetIsInCar(bool inCar) {
    // Set before the calls below, as HandOverCamera and CurrentCamera both read it.
    isInCar = inCar;
    HandOverCamera();
    SetActive(EnterCarBttn, !inCar);
    SetActive(ExitCarBttn, inCar);
    SetActive(ChangeCameraBttn, inCar);
    SetActive(CharacterUI, !inCar);
    if (!inCar) {
        SetActive(CarUI, false);
        SetActive(CarSharedUI, false);
    }
    if (const auto helper = Common::ActiveCameraHelper::Instance()) helper->SetActiveCamera(CurrentCamera());
}

// The camera that takes over starts where the other one stood.
void GameplayUI::HandOverCamera() const {
    // With one camera missing neither is moved or switched, so the only camera there is stays as
    // it was.
    if (!CarCamera || !CharacterCamera) return;
    SceneObject& next = isInCar ? CarCamera->Node() : CharacterCamera->Node();
    SceneObject& previous = isInCar ? CharacterCamera->Node() : CarCamera->Node();
    next.SetPose(previous.Position(), previous.Rotation());
    // The new camera goes on before the old one goes off, so there is no moment between the two
    // calls with both inactive.
    next.SetActive(true);
    previous.SetActive(false);
}

Camera* GameplayUI::CurrentCamera() const {
    // Null when the mode's camera is not set; name tags then hide.
    if (isInCar) return CarCamera ? CarCamera->actualCamera.Get() : nullptr;
    return CharacterCamera ? CharacterCamera->Cam.Get() : nullptr;
}

Common::UI::RemotePlayerIdUI* GameplayUI::CreateNameTag() const {
    if (!RemotePlayerIdUIPrefab) return nullptr;
    SceneObject& tag = Instantiate(RemotePlayerIdUIPrefab->Node(), {.Parent = RemotePlayerUIContainer});
    // The copy is switched on explicitly, so the template itself may be kept inactive in the
    // scene.
    tag.SetActive(true);
    return tag.Get<Common::UI::RemotePlayerIdUI>();
}

void GameplayUI::ShowGold() {
    if (GoldTxt) GoldTxt->SetText(Extensions::ToKString(DataManager::Data().Currency.Gold));
}

}  // namespace Ovyn
