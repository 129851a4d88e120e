#pragma once

#include "engine/scene/Layers.h"
#include "game/play/traffic/SimpleCarController.h"

namespace Ovyn::TrafficSystem {

class TrafficCarPath;
class TrafficController;

/// Drives a simple car along one lane of its controller's path.
class TrafficCar : public Component {
public:
    Ref<SimpleCarController> CarController;
    Ref<TrafficController> MyTrafficController;
    bool MoveInReverseOrder = false;
    float WaypointReachThreshold = 4;  ///< m
    float SharpTurnThreshold = 0.45f;  ///< share of the full steering
    int MaxSpeedAtTurn = 20;           ///< km/h
    LayerMask ObstacleLayerMask;
    Ref<SceneObject> ForwardCheckRayPosition;  ///< without one the car looks out for nothing
    float ForwardCheckRayDistance = 3;
    float ForceStopSpeed = 10;  ///< share of the velocity taken away a second before a turn
    bool IsCarActive = false;
    int DriveLane = 1;
    int CarUpdateIndex = 0;  ///< the car thinks on every so many frames
    int CurrentWaypointIndex = 0;
    int MovementDirection = 1;  ///< 1 in the path's order, -1 against it
    bool IsCarVisible = true;

    static void Describe(Description<TrafficCar>& type);
    static void LogInvalidPath();

    void Init(TrafficController* controller, int startIndex, bool moveInReverseOrder, int lane);
    /// Takes the car away; its controller puts it somewhere else.
    void ResetCar();

    void OnFrame() override;

private:
    const TrafficCarPath& Path() const;
    int IndexAhead(int steps) const;
    Vec3 PointAhead(int steps) const;
    /// Before the end of an open path; without limit on a closed one.
    int PointsLeft() const;
    float SteeringToward(const Vec3& direction) const;

    void DriveStep();
    bool SlowForSharpTurn();
    bool SlowForObstacle();
    void SlowDown(float share);
    bool NeedsReset();

    float lastUpdateTime = 0;
    float inactivityTimer = 0;
};

}  // namespace Ovyn::TrafficSystem

/// Content names types without their namespaces, and the lane traffic has a `TrafficCar` too.
template <>
inline std::string_view Ovyn::Detail::NameOf<Ovyn::TrafficSystem::TrafficCar>() {
    return "PathTrafficCar";
}
