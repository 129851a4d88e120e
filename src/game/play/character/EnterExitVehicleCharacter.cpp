#include "game/play/character/EnterExitVehicleCharacter.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/ui/TouchControls.h"
#include "game/online/network/Network.h"
#include "game/play/car/CarController.h"
#include "game/play/car/EnterExitVehicle.h"
#include "game/play/character/CharacterController.h"
#include "game/play/hud/GameplayUI.h"
#include "game/play/room/RelayInRoomManager.h"
#include "game/profile/setup/GameManager.h"

namespace Ovyn::VehicleController {

void EnterExitVehicleCharacter::Describe(Description<EnterExitVehicleCharacter>& type) {
    OVYN_FIELDS(type, MaxRayDistance, RayHeight, CharacterController);
    OVYN_STATE(type, RemotePlayerActorNumber, LastRemoteVehiclePosition, Seat, carAhead);
}

void EnterExitVehicleCharacter::OnCreate() {
    if (!GameManager::IsInGameScene()) return Remove();
    if (!CharacterController) CharacterController = Node().Get<SimpleCharacterController::CharacterController>();
}

void EnterExitVehicleCharacter::OnStart() {
    if (!CharacterController || !CharacterController->IsLocalPlayer() || !Network::InRoom()) return;
    Relay::RelayInRoomManager::Instance().PlayerLeft.Subscribe(*this, &EnterExitVehicleCharacter::PlayerLeft);
}

void EnterExitVehicleCharacter::OnPhysicsStep() {
    if (!CharacterController || !CharacterController->IsLocalPlayer()) return;
    carAhead = UnlockedCarAhead();
    if (const auto hud = GameplayUI::Instance()) SetActive(hud->EnterCarBttn, carAhead != nullptr);
}

// The key is read every frame, as a press can fall into a frame without a physics step.
void EnterExitVehicleCharacter::OnFrame() {
    if (carAhead && (Input::WasPressed(Key::Return) || TouchControls::IsHeld("Enter-Car")))
        carAhead->GetIn(*CharacterController);
}

void EnterExitVehicleCharacter::OnDisable() {
    carAhead = nullptr;
}

// Where nobody may get out, nobody gets into a car but their own, which they could never leave again.
EnterExitVehicle* EnterExitVehicleCharacter::UnlockedCarAhead() const {
    const auto hit = Physics::Raycast(Node().Position() + kUp * RayHeight, Node().Forward(), MaxRayDistance,
                                      Physics::DefaultCastLayers(), Triggers::Ignore);
    auto* car = hit ? hit->Collider->Node().GetInParents<EnterExitVehicle>() : nullptr;
    if (!car || car->IsCarLocked) return nullptr;
    return GameManager::MayExitCar() || car->CarController == CarController::LocalPlayerCar ? car : nullptr;
}

void EnterExitVehicleCharacter::PlayerLeft(const Relay::PlayerPtr& player) {
    Log::Info("EnterExitVehicleCharacter::PlayerLeft: player.ActorNumber: {}, RemotePlayerActorNumber: {}",
              player->ActorNumber, RemotePlayerActorNumber);
    // The seat's own call may not have come back yet; then the seat names the owner.
    const bool isSeatOfLeaver = Seat && Seat->CarController->View().OwnerActorNumber() == player->ActorNumber;
    if (player->ActorNumber == kCarOwnerLeft || (player->ActorNumber != RemotePlayerActorNumber && !isSeatOfLeaver))
        return;
    StandBesideLostCar();
}

void EnterExitVehicleCharacter::StandBesideLostCar() {
    Seat = nullptr;
    RemotePlayerActorNumber = kCarOwnerLeft;
    // At once here, and for everybody else through the own car, which stays in the room with us.
    CharacterController->ReappearAt(LastRemoteVehiclePosition);
    if (const auto ownCar = CarController::LocalPlayerCar)
        ownCar->ReEnableCharacter(LastRemoteVehiclePosition, CharacterController->View().OwnerActorNumber());
    if (const auto hud = GameplayUI::Instance()) hud->EnableCharacterMode();
}

}  // namespace Ovyn::VehicleController
