/*
 * Runs a networked car either as the source of its motion or as a copy of it. OnCreate works out
 * the role from the view's ownership and creation data, and OnStart relies on that role to name
 * and dress the car. WriteState supplies controls, gears and pose for the stream; on a copy
 * ReadState stores what arrives, and the physics step replays it from `received` and `remotePose`.
 * Ownership can change during play, so in a game scene each physics step compares it first.
 */
#include "game/play/car/CarController.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/common/settings/GameSettings.h"
#include "game/customization/CarCustomization.h"
#include "game/online/network/CarInstantiationData.h"
#include "game/online/network/Network.h"
#include "game/play/ai/ZVCAICarDriver.h"
#include "game/play/car/EnterExitVehicle.h"
#include "game/play/car/PlayerControls.h"
#include "game/play/character/CharacterController.h"
#include "game/play/drift/DriftManager.h"
#include "game/play/hud/CarDashboard.h"
#include "game/play/hud/GameplayUI.h"
#include "game/play/hud/RemotePlayerIdUI.h"
#include "game/play/room/RelayInRoomManager.h"
#include "game/profile/PlayerData.h"
#include "game/profile/setup/GameManager.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/settings/SettingsControllers.h"

namespace Ovyn::VehicleController {
namespace {

constexpr double kSilenceTimeout = 2;  // s without a state before a copy pulls up
constexpr float kBotTagHeight = 2;     // m
constexpr Vec3 kBotTagOffset{0, 35, 0};
constexpr float kFastestReset = 5;  // km/h
constexpr float kResetLift = 3;     // m
constexpr float kResetSidestep = 1.5f;

}  // namespace

void CarController::Describe(Description<CarController>& type) {
    OVYN_FIELDS(type, OverrideInputs);
    OVYN_STATE(type, LocalPlayerCar, IsLocalPlayer, IsAICar, IsInGameScene, CarScript, rigid, NickName);
}

void CarController::OnCreate() {
    IsInGameScene = GameManager::IsInGameScene();
    CarScript = Node().Get<TolvexCarControllerV>();
    rigid = Node().Get<RigidBody>();
    view = Node().GetOrAdd<NetworkView>();
    if (!IsInGameScene) return;

    const auto creation = CarInstantiationData::FromValues(view->CreationData());
    // A bot needs both the flag and the room as its owner; a player's car that carries the flag
    // stays that player's.
    IsAICar = creation.IsBot && view->OwnerActorNumber() == Relay::kRoomActor;
    IsLocalPlayer = view->IsMine();
    CarScript->IsLocal = IsLocalHumansCar();
    NickName = IsAICar ? creation.NickName : view->Owner() ? view->Owner()->NickName : "";
    view->Receive("SetPosition", CallFrom::Owner, *this, &CarController::SetPosition);
    view->Receive("ReEnableCharacterRPC", CallFrom::NamedActor, *this, &CarController::ReEnableCharacterRPC);

    if (!IsLocalHumansCar()) return;
    // On the master client a parked car counts as driven here too, so without this test it could
    // replace the player's own.
    if (!IsParked()) LocalPlayerCar = this;
    OnControllerSettingsChange();
    ControlsSettingsController::OnControlsChange.Subscribe(*this, &CarController::OnControllerSettingsChange);
}

void CarController::OnStart() {
    if (!IsInGameScene) return StandInGarage();
    view->Observe(*this);
    // Starts the silence clock now; left at zero, it could stop a copy before its first state
    // arrives.
    networkLastReceivedTime = Network::ServerTime();

    std::string& name = Node().Name;
    if (LocalPlayerCar.Get() == this) {
        name = "YOU_" + name;
        if (const auto dashboard = CarDashboard::Instance()) dashboard->SetPlayerCar(this);
        return;  // the spawner applies the player's own record
    }
    if (IsAICar) {
        name = "BOT_" + name;
        ShowBotTag();
        MarkAsBot();
    } else if (!IsParked()) {
        name = fmt::format("Remote_{}_{}", view->OwnerActorNumber(), name);
    }
    ApplyCreationRecord();
}

void CarController::OnFrame() {
    if (IsInGameScene && IsLocalHumansCar() && !OverrideInputs) CarScript->inputs = ReadPlayerControls(*CarScript);
}

void CarController::OnPhysicsStep() {
    if (!IsInGameScene) return;
    // Must come before the role test, or a car just handed to this client would be replayed for
    // one more step.
    FollowOwnership();
    if (IsLocalPlayer) return;
    // This only changes `received`; ReplayControls below puts the handbrake on in the same step.
    // The next state to arrive overwrites it, and the car drives on.
    if (Network::ServerTime() - networkLastReceivedTime > kSilenceTimeout) StopAllInputs();
    remotePose.Pull(Node());
    ReplayControls();
}

void CarController::OnPause(bool paused) {
    if (paused) StopAllInputs();
}

void CarController::OnDestroy() {
    if (botTag) botTag->Node().Destroy();
}

bool CarController::IsDrivenByLocalHuman() const {
    // A player who has stepped out still owns the car, so the seats have their say as well.
    const auto* seats = Node().Get<EnterExitVehicle>();
    return IsLocalHumansCar() && seats && seats->IsDriverIn && seats->IsLocalPlayerInThisVehicle;
}

Component* CarController::FindDriftManager() const {
    const auto hud = IsInGameScene ? GameplayUI::Instance() : nullptr;
    return hud ? hud->DriftMan.Get() : nullptr;
}

void CarController::MarkAsBot() {
    // The driver's seat counts as taken although no character sits in it.
    if (auto* seats = Node().Get<EnterExitVehicle>()) seats->IsDriverIn = true;
    OnAICarCreated.Raise(Node().GetOrAdd<CarAI::ZVCAICarDriver>());
}

void CarController::StopAllInputs() {
    // Steering, clutch and gear keep their last values. A car driven here does not slow down,
    // since ReplayControls runs only for copies.
    received.inputs.throttleInput = received.inputs.brakeInput = received.inputs.boostInput = 0;
    received.inputs.handbrakeInput = 1;
    remotePose.RestAt(Node().Position(), Node().Rotation());
}

void CarController::ResetCar(bool forceReset) {
    // Without `forceReset` the call does nothing, and even with it a car above 5 km/h stays put.
    if (!forceReset || CarScript->speed > kFastestReset) return;
    // The fade holds a Ref, which LiftUpright tests, because the car may be destroyed while the
    // screen darkens.
    Common::BlackFade::FadeIn([car = Ref(*this)] { LiftUpright(car); }, 0.3f);
}

// Static, so that the screen clears again even if the car has gone meanwhile.
Task<> CarController::LiftUpright(Ref<CarController> car) {
    if (car) {
        // Range leaves out its upper end, so the car shifts by -1.5, 0 or 1.5 along x, besides the
        // 3 m up.
        const Vec3 shift(Random::Range(-1, 2) * kResetSidestep, kResetLift, 0);
        car->Node().SetPose(car->Node().Position() + shift, Quat());
    }
    co_await Seconds(0.5f);
    Common::BlackFade::FadeOut({}, 0.45f);
}

void CarController::OnControllerSettingsChange() {
    CarScript->automaticGear = GameSettings::CarTransmission() == CarTransmissionType::Automatic;
}

Vec3 CarController::ReportedPosition() const {
    return IsLocalPlayer ? Node().Position() : remotePose.Position();
}

void CarController::SendPosition() {
    view->Call("SetPosition", Relay::CallTarget::Others, {Node().Position(), Node().Rotation()});
}

void CarController::SetPosition(const Vec3& position, const Quat& rotation) {
    if (!Network::IsPlausible(position)) return;
    // The stored pose has to move too, or the next Pull would work from the old one.
    remotePose.RestAt(position, rotation);
    Node().SetPose(position, rotation);
}

void CarController::ReEnableCharacter(const Vec3& newPosition, int actorNr) {
    view->Call("ReEnableCharacterRPC", Relay::CallTarget::AllBuffered, {newPosition, actorNr});
}

void CarController::ReEnableCharacterRPC(const Vec3& newPosition, int actorNr) {
    if (auto* character = SimpleCharacterController::CharacterController::OfActor(actorNr))
        character->ReappearAt(newPosition);
}

void CarController::WriteState(Relay::Values& state) const {
    // ReadState takes these values in the same order, so a field added here must be added there at
    // the same place. What leaves as fuelInput arrives as idleInput.
    const TolvexCarControllerV& car = *CarScript;
    state.insert(state.end(),
                 {car.canControl, car.throttleInput, car.brakeInput, car.steerInput, car.handbrakeInput, car.boostInput,
                  car.clutchInput, car.fuelInput, car.currentGear, car.direction, car.changingGear});
    RemotePose::Write(state, Node(), rigid->Velocity());
}

void CarController::ReadState(StateReader& state) {
    TolvexCarInputs& inputs = received.inputs;
    state.Read(CarScript->canControl, inputs.throttleInput, inputs.brakeInput, inputs.steerInput, inputs.handbrakeInput,
               inputs.boostInput, inputs.clutchInput, received.idleInput, received.gear, received.direction,
               received.changingGear);
    // Streamed pedals are forced into their range, so 1.7 becomes 1. Gear, direction and idle
    // input are limited later, in ReplayControls.
    for (float* pedal :
         {&inputs.throttleInput, &inputs.brakeInput, &inputs.handbrakeInput, &inputs.boostInput, &inputs.clutchInput}) {
        *pedal = Clamp01(*pedal);
    }
    inputs.steerInput = Clamp(inputs.steerInput, -1, 1);
    remotePose.Read(state);
    networkLastReceivedTime = Network::ServerTime();
}

bool CarController::IsLocalHumansCar() const {
    return IsLocalPlayer && !IsAICar;
}

bool CarController::IsParked() const {
    return view->SceneId != 0;
}

// The room's cars go with the master's role.
void CarController::FollowOwnership() {
    // Outside a room the role stays as OnCreate set it.
    if (!Network::InRoom() || IsLocalPlayer == view->IsMine()) return;
    IsLocalPlayer = view->IsMine();
    // Allows a new owner the full two seconds to send a state, and the pose below starts from
    // where the car stands rather than from an old target.
    networkLastReceivedTime = Network::ServerTime();
    remotePose.RestAt(Node().Position(), Node().Rotation());
}

void CarController::StandInGarage() {
    CarScript->canControl = false;
    // The call works both ways, so an engine that is already off must not reach it.
    if (CarScript->engineRunning) CarScript->KillOrStartEngine();
}

void CarController::ShowBotTag() {
    const auto hud = GameplayUI::Instance();
    botTag = hud ? hud->CreateNameTag() : nullptr;
    if (!botTag) return;
    const auto& room = Relay::RelayInRoomManager::Instance();
    // Each client draws for itself, so a bot's colour can differ from screen to screen.
    const Color color = room.ColorOfSlot(Random::Range(0, std::ssize(room.Colors)));
    botTag->SetTarget(&Node(), NickName, color, Badges::None, kBotTagHeight, kBotTagOffset);
}

void CarController::ApplyCreationRecord() {
    auto* customization = Node().Get<CarCustomization::CarCustomization>();
    // A car without a customization component keeps its look; one that has it but came without a
    // record gets the default.
    if (!customization) return;
    const std::optional<std::string> json = CarInstantiationData::FromValues(view->CreationData()).CustomDataJson;
    if (json) {
        customization->ApplySaveData(CarCustomization::CarCustomData::Parse(*json, customization->CarId));
    } else {
        customization->ApplyDefaultData();
    }
}

void CarController::ReplayControls() {
    TolvexCarControllerV& car = *CarScript;
    car.inputs = received.inputs;
    car.fuelInput = Clamp01(received.idleInput);
    // With 6 gears a received 9 becomes 5. The max keeps the upper bound at 0 when the car has no
    // gears.
    car.currentGear = Clamp(received.gear, 0, std::max<int>(car.gears.size(), 1) - 1);
    car.direction = Clamp(received.direction, -1, 1);
    car.changingGear = received.changingGear;
}

}  // namespace Ovyn::VehicleController
