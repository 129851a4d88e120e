/*
 * Seats characters in a car and lets them out again. GetIn and GetOut each start a fade, whose
 * callback runs TakeSeat or LeaveSeat on the client that asked; these send GetInRPC or GetOutRPC
 * to all clients, where the character is hidden or put back on foot. IsDriverIn is also streamed,
 * and OnFrame turns it into control and engine state. The local character's Seat and
 * IsLocalPlayerInThisVehicle overlap in time, so that the exit place stays up to date while a call
 * is still under way.
 */
#include "game/play/car/EnterExitVehicle.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/ui/TouchControls.h"
#include "game/common/Callbacks.h"
#include "game/online/network/Network.h"
#include "game/play/car/CarController.h"
#include "game/play/character/CharacterController.h"
#include "game/play/character/EnterExitVehicleCharacter.h"
#include "game/play/hud/GameplayUI.h"
#include "game/play/prompts/InGameRewardedPopup.h"
#include "game/profile/setup/GameManager.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/widgets/BlackFade.h"

namespace Ovyn::VehicleController {
namespace {

constexpr Vec3 kDefaultExit{-2, 0, 0};
constexpr float kDoorProbeHeight = 1;  // m
constexpr float kDoorProbeReach = 3;   // m

/// Lets the characters that arrived with a call reach the registry first.
Task<> AwaitNewCharacters() {
    // Offline the condition fails at once and nothing waits; leaving the room during the wait ends
    // it early.
    for (int frame = 0; frame < 3 && Network::InRoom(); ++frame) co_await EndOfFrame();
}

}  // namespace

void EnterExitVehicle::Describe(Description<EnterExitVehicle>& type) {
    OVYN_FIELDS(type, IsCarLocked, ExitDetectionMask, EnterExitWaitTime, GetOutPosition, VehicleHeight, ScreenOffset);
    OVYN_STATE(type, CarController, IsDriverIn, IsLocalPlayerInThisVehicle, isEnteringCar);
}

void EnterExitVehicle::OnCreate() {
    CarController = Node().Get<VehicleController::CarController>();
    // An exit place set beforehand is kept. The default is made under the car, so it travels
    // along.
    if (!GetOutPosition) {
        GetOutPosition = SceneObject::Create("Get-Out-Position", &Node());
        GetOutPosition->SetLocalPosition(kDefaultExit);
    }
    view = Node().GetOrAdd<NetworkView>();
    view->Observe(*this);
    view->Receive("GetInRPC", CallFrom::NamedActor, *this, &EnterExitVehicle::GetInRPC);
    view->Receive("GetOutRPC", CallFrom::NamedActor, *this, &EnterExitVehicle::GetOutRPC);
}

void EnterExitVehicle::OnFrame() {
    const Ref<Character> local = Character::LocalPlayerCharacter;
    if (!CarController->IsInGameScene || !local || !local->EnterExitVehicle) return;
    HandleExitRequest();
    ApplyDriverSeat();
    // Two tests, because TakeSeat sets Seat before GetInRPC sets the flag, and GetOut clears the
    // flag before GetOutRPC clears Seat. Either alone would leave a gap in which the remembered
    // place goes stale.
    if (IsLocalPlayerInThisVehicle || IsLocalPlayersSeat())
        local->EnterExitVehicle->LastRemoteVehiclePosition = GetOutPosition->Position();
}

// The car goes with its owner, which the local player may hear of before or after the seat was taken.
void EnterExitVehicle::OnDestroy() {
    // IsLocalPlayersSeat has also checked the character and its EnterExitVehicle, which the next
    // line uses unchecked.
    if (!IsLocalPlayersSeat() || !Network::InRoom()) return;
    Character::LocalPlayerCharacter->EnterExitVehicle->StandBesideLostCar();
}

void EnterExitVehicle::GetIn(Character& playerCharacter) {
    // Further requests are dropped until TakeSeat's delay or an exit clears the flag.
    if (std::exchange(isEnteringCar, true)) return;
    Common::BlackFade::QuickFadeInAndOut(
        TiedTo(*this, [this, character = Ref(playerCharacter)] { TakeSeat(character); }));
}

void EnterExitVehicle::GetOut(int playerActorNr) {
    // Cleared before the fade, as HandleExitRequest would otherwise start another exit in each
    // frame in which the button is still held.
    IsLocalPlayerInThisVehicle = false;
    Common::BlackFade::QuickFadeInAndOut(TiedTo(*this, [this, playerActorNr] { LeaveSeat(playerActorNr); }));
}

Task<> EnterExitVehicle::GetInRPC(int playerActorNum) {
    co_await AwaitNewCharacters();
    // Tested after the wait, since the owner can leave during those frames.
    if (HasLostItsOwner()) co_return;  // the car is about to go, and nobody could get out of it again
    const int localActor = Network::LocalPlayer()->ActorNumber;
    Log::Info("GetInRPC: PlayerActorNum = {}, localActor = {}", playerActorNum, localActor);

    Character* character = Character::OfActor(playerActorNum);
    if (!character) {
        Log::Error("GetInRPC: Player character is null!, playerActorNum: {}, localPlayerNum {}, carOwnerNum {}",
                   playerActorNum, localActor, view->OwnerActorNumber());
        co_return;
    }
    if (character->IsLocalPlayer()) IsLocalPlayerInThisVehicle = true;
    // Stores the car's owner, not the one who got in. If actor 3 rides with actor 1, actor 3's
    // character holds 1, and PlayerLeft puts it back on foot when 1 leaves.
    if (character->EnterExitVehicle) character->EnterExitVehicle->RemotePlayerActorNumber = view->OwnerActorNumber();
    character->DisappearInto(Node(), VehicleHeight, ScreenOffset);
}

Task<> EnterExitVehicle::GetOutRPC(int playerActorNum, Vec3 outPos) {
    Log::Info("GetOutRPC: playerActorNum: {}, outPos: ({:.2f}, {:.2f}, {:.2f})", playerActorNum, outPos.x, outPos.y,
              outPos.z);
    co_await AwaitNewCharacters();
    if (HasLostItsOwner()) co_return;  // the car is about to go, and its passengers with it

    Character* character = Character::OfActor(playerActorNum);
    const bool isOnFoot = character && character->Node().IsActiveSelf();
    // In a room an active character already stands on foot, so a second get-out must not move it.
    // Offline this is not tested.
    if (!character || (Network::InRoom() && isOnFoot)) {
        Log::Error("GetOutRPC: character is null: {}, in a room: {}, character is active: {}", !character,
                   Network::InRoom(), isOnFoot);
        co_return;
    }
    // A passenger's exit leaves the driver in and the engine running.
    if (view->OwnerActorNumber() == playerActorNum) IsDriverIn = false;
    if (character->EnterExitVehicle) {
        // Both must be reset: PlayerLeft reacts to either the stored owner or the seat, and would
        // otherwise move a character that has long been walking.
        character->EnterExitVehicle->RemotePlayerActorNumber = EnterExitVehicleCharacter::kGotOut;
        character->EnterExitVehicle->Seat = nullptr;
    }
    character->ReappearAt(outPos);
}

// ReadState must read the same values in the same order.
void EnterExitVehicle::WriteState(Relay::Values& state) const {
    state.emplace_back(IsDriverIn);
}

void EnterExitVehicle::ReadState(StateReader& state) {
    state.Read(IsDriverIn);
}

Task<> EnterExitVehicle::TakeSeat(Ref<Character> character) {
    if (character) {
        const int actor = character->View().OwnerActorNumber();
        // Offline whoever gets in drives; in a room only the car's owner does.
        const bool isDriver = !Network::InRoom() || actor == view->OwnerActorNumber();
        if (character->IsLocalPlayer() && character->EnterExitVehicle) {
            // Set before the call goes out. If the owner leaves before GetInRPC has run here, the
            // seat still tells whose car it was, and the position where to stand.
            character->EnterExitVehicle->Seat = this;
            character->EnterExitVehicle->LastRemoteVehiclePosition = GetOutPosition->Position();
        }
        if (const auto hud = GameplayUI::Instance()) hud->EnableCarMode(Node(), isDriver);
        // A passenger must not clear the flag: with the driver in, true || false stays true.
        IsDriverIn = IsDriverIn || isDriver;
        view->Call("GetInRPC", Relay::CallTarget::AllBuffered, {actor});
        if (!Network::InRoom()) InGameRewardedPopup::OnPlayerEnterCar.Raise();
    }
    // Reached even if the character vanished during the fade, or GetIn would go on refusing
    // everybody.
    co_await Seconds(EnterExitWaitTime);
    isEnteringCar = false;
}

void EnterExitVehicle::LeaveSeat(int playerActorNr) {
    // The exit point is worked out once, here, and sent along, so that all clients put the
    // character in the same place.
    view->Call("GetOutRPC", Relay::CallTarget::AllBuffered, {playerActorNr, FreeExitPoint()});
    if (const auto hud = GameplayUI::Instance()) hud->EnableCharacterMode();
}

// A passenger may leave a bot's car as any other: nothing else would ever let them out.
void EnterExitVehicle::HandleExitRequest() {
    // Return gets in as well as out. Offline an exit is therefore held back until the get-in delay
    // is over; in a room it is not.
    if (!IsLocalPlayerInThisVehicle || !GameManager::MayExitCar() || (isEnteringCar && !Network::InRoom())) return;
    if (!Input::WasPressed(Key::Return) && !TouchControls::IsHeld("Exit-Car")) return;
    GetOut(Network::LocalPlayer()->ActorNumber);
    isEnteringCar = false;
}

void EnterExitVehicle::ApplyDriverSeat() {
    // Runs on every client with a local character, from the streamed flag. The engine call is made
    // only when engine and seat disagree.
    TolvexCarControllerV& car = *CarController->CarScript;
    car.canControl = IsDriverIn;
    if (car.engineRunning != IsDriverIn) car.KillOrStartEngine();
}

bool EnterExitVehicle::IsLocalPlayersSeat() const {
    const Ref<Character> local = Character::LocalPlayerCharacter;
    return local && local->EnterExitVehicle && local->EnterExitVehicle->Seat.Get() == this;
}

/// A player's car outlives its owner only until the end of the frame.
bool EnterExitVehicle::HasLostItsOwner() const {
    // A car that belongs to the room itself has no player behind it and does not count as lost.
    return Network::InRoom() && view->OwnerActorNumber() != Relay::kRoomActor && !view->Owner();
}

/// The driver's side, or the other one when something stands in the way.
Vec3 EnterExitVehicle::FreeExitPoint() const {
    // The ray leaves the car's middle towards the exit's left, 1 m above the car's origin.
    const bool isBlocked = Physics::Raycast(Node().Position() + kUp * kDoorProbeHeight, -GetOutPosition->Right(),
                                            kDoorProbeReach, ExitDetectionMask, Triggers::Ignore)
                               .has_value();
    // Mirrors the exit across the car. The offset is in the exit's own space: at local (-2, 0, 0)
    // it is (4, 0, 0), which for an unrotated, unscaled exit lands at (2, 0, 0) beside the car.
    return isBlocked ? GetOutPosition->PointToWorld(-2.0f * GetOutPosition->LocalPosition())
                     : GetOutPosition->Position();
}

}  // namespace Ovyn::VehicleController
