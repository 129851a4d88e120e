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
constexpr float kCarReach = 2.5f;  // m from a car's middle to its bumpers, by which its body meets a gate first

/// Clips the segment from `from` to `to` by each pair of the box's faces in turn.
bool SegmentMeetsBox(const Vec3& from, const Vec3& to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = to[axis] - from[axis];
        if (step == 0) {
            if (from[axis] < box.Min[axis] || from[axis] > box.Max[axis]) return false;
            continue;
        }
        float near = (box.Min[axis] - from[axis]) / step, far = (box.Max[axis] - from[axis]) / step;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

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

// A player leaves the room once the car is at rest past the line, and the copy here may still be short of it. What
// counts is where the owner last had the car: a player who quits short of the line has not finished.
void RaceModPlayer::OnDestroy() {
    const auto race = RaceModManager::Instance();
    if (!race || !WaypointsContainer) return;
    if (GatesToGo() == 1 && HasReachedGate(CurrentWaypoint)) {
        PassGate();
        DistanceToWaypoint = Distance(CarScript->ReportedPosition(), WaypointsContainer->PositionOf(CurrentWaypoint));
    }
    race->Retire(*this, PositionScore());
}

/// Whether the car's body met the gate's box on its way from here to where its owner last had it.
bool RaceModPlayer::HasReachedGate(int index) const {
    const SceneObject& gate = *WaypointsContainer->Waypoints.at(index);
    const auto* box = gate.Get<Collider>();
    if (!box) return false;
    Bounds reach = box->LocalBounds();
    reach.Min -= Vec3(kCarReach);
    reach.Max += Vec3(kCarReach);
    return SegmentMeetsBox(gate.PointToLocal(Node().Position()), gate.PointToLocal(CarScript->ReportedPosition()),
                           reach);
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
    DistanceToWaypoint = Distance(Node().Position(), WaypointsContainer->PositionOf(CurrentWaypoint));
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
