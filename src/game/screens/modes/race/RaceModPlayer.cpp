#include "game/screens/modes/race/RaceModPlayer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Tween.h"
#include "game/play/car/CarController.h"
#include "game/screens/modes/race/RaceModManager.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

constexpr int kScorePerGate = 1000;
constexpr float kStoppingSeconds = 0.35f;
constexpr float kLagBehindOwner = 25;  // m that the copy of a fast car can be short of where its owner has it

bool IsRaceRunning() {
    const auto race = RaceModManager::Instance();
    return race && race->RaceStarted;
}

}  // namespace

void RaceModPlayer::Describe(Description<RaceModPlayer>& type) {
    OVYN_STATE(type, WaypointsContainer, Laps, CurrentWaypoint, TotalWaypointsPassed, DistanceToWaypoint, CarScript,
               RacePosition);
    type.Property("PositionScore", &RaceModPlayer::PositionScore);
}

void RaceModPlayer::OnCreate() {
    if (!Match::IsPlaying(GameMods::Racing)) {
        SetEnabled(false);
        return Remove();
    }
    CarScript = Node().Get<VehicleController::CarController>();
}

void RaceModPlayer::OnStart() {
    const auto race = RaceModManager::Instance();
    if (!race) return;
    race->AddRacePlayer({CarScript->View().OwnerActorNumber(), this});
    WaypointsContainer = race->RaceWaypoints;
}

// A player leaves the room on crossing the line, which may be before the copy of the car has crossed it here.
void RaceModPlayer::OnDestroy() {
    const auto race = RaceModManager::Instance();
    if (!race || !WaypointsContainer) return;
    if (GatesToGo() == 1 && DistanceToWaypoint < kLagBehindOwner) PassGate();
    race->Retire(*this, PositionScore());
}

int RaceModPlayer::RaceTotalLaps() const {
    return RaceModManager::Instance()->RaceTotalLaps;
}

bool RaceModPlayer::IsLocalPlayer() const {
    return CarScript->IsLocalPlayer && !CarScript->IsAICar;
}

int RaceModPlayer::PositionScore() const {
    return static_cast<int>(static_cast<float>((1 + Laps + TotalWaypointsPassed) * kScorePerGate) - DistanceToWaypoint);
}

void RaceModPlayer::OnPhysicsStep() {
    if (!WaypointsContainer || WaypointsContainer->Count() == 0) return;
    if (IsRaceRunning()) {
        SetHeld(false);
    } else {
        ForceStopTheCar(!isSlowingDown);
    }
    DistanceToWaypoint = Distance(Node().Position(), WaypointsContainer->PositionOf(CurrentWaypoint));
}

void RaceModPlayer::ForceStopTheCar(bool freezeVelocity) {
    CarScript->StopAllInputs();
    CarScript->CarScript->canControl = false;
    if (freezeVelocity) SetHeld(true);
}

void RaceModPlayer::SetHeld(bool held) const {
    CarScript->rigid->FrozenPosition = {.X = held, .Z = held};
    CarScript->rigid->FrozenRotation = {.Y = held};
}

int RaceModPlayer::GatesToGo() const {
    return WaypointsContainer->Count() * RaceTotalLaps() + 1 - TotalWaypointsPassed;
}

void RaceModPlayer::OnTriggerEnter(Collider& other) {
    const auto* gate = other.Node().Get<CarAI::Waypoint>();
    if (!gate || gate->Index != CurrentWaypoint || !WaypointsContainer || !IsRaceRunning()) return;
    PassGate();
    if (GatesToGo() <= 0) Finish();
}

void RaceModPlayer::PassGate() {
    CurrentWaypoint = WaypointsContainer->Following(CurrentWaypoint);
    Laps = WaypointsContainer->LapsAfter(++TotalWaypointsPassed);
}

void RaceModPlayer::Finish() {
    ForceStopTheCar(false);
    const auto velocity = [this] { return CarScript->rigid->Velocity(); };
    const auto slowDown = [this](const Vec3& slower) {
        CarScript->StopAllInputs();
        CarScript->rigid->SetVelocity(slower);
    };
    isSlowingDown = true;
    Tween::To(*this, velocity, slowDown, Vec3(0), kStoppingSeconds).OnComplete([this] { isSlowingDown = false; });
    if (IsLocalPlayer()) RaceModManager::Instance()->EndGame();
}

}  // namespace Ovyn
