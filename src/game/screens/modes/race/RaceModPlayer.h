#pragma once

#include "game/play/ai/Waypoints.h"

namespace Ovyn {

namespace VehicleController {
class CarController;
}

/// A car's part in a race: it is held on the grid, counts its gates and stops at the finish. Every client does this for
/// every car. In any other mode it removes itself.
class RaceModPlayer final : public Component {
public:
    Ref<CarAI::WaypointsContainer> WaypointsContainer;
    int Laps = 0;
    int CurrentWaypoint = 0;  ///< The gate that counts next.
    int TotalWaypointsPassed = 0;
    float DistanceToWaypoint = 0;
    Ref<VehicleController::CarController> CarScript;
    int RacePosition = 0;  ///< From 1; 0 until ranked.

    static void Describe(Description<RaceModPlayer>& type);

    int RaceTotalLaps() const;
    /// The local human's car.
    bool IsLocalPlayer() const;
    /// Higher for a car that is further on.
    int PositionScore() const;

    /// With `freezeVelocity` the car can only settle on its springs, until the race runs.
    void ForceStopTheCar(bool freezeVelocity);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

    void SetHeld(bool held) const;
    int GatesToGo() const;
    bool HasReachedGate(int index) const;
    void PassGate();
    void Finish();

    bool isSlowingDown = false;  // past the finish line
};

}  // namespace Ovyn
