#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Task.h"
#include "game/play/ai/DrivingRules.h"
#include "game/play/ai/Waypoints.h"

namespace Ovyn {
class NavAgent;
class RigidBody;
}  // namespace Ovyn

namespace Ovyn::CarAI {

enum class AICarBehaviour { ChaseTarget, FollowWaypoints };

using NavigationUpdate = std::function<CarInputs(float distanceToTarget, CarInputs carInputs)>;
using WaypointNavigationUpdate = std::function<void(int currentWaypoint, float distanceToWaypoint, int lap)>;

/// Drives a car after a target or round a lap: along the navigation mesh, round what its rays hit, and backward when
/// it is stuck. A subclass connects it to a kind of car.
class AICarDriver : public Component {
public:
    /// Staggers the drivers, so that they do their costly work in different frames.
    static inline int UpdateCounter = 0;

    bool Enabled = true;
    float WideRayLength = 8;
    float TightRayLength = 8;
    float SideRayLength = 3;
    Vec3 RaycastsOffset{0, 0.3f, 0};
    LayerMask ObstacleLayers = LayerMask::All();
    /// The driver rests in one frame of this many; below 2 it never does.
    int RaycastEveryNFrames = 10;
    float TimeBeforeGoingInReverse = 1;
    float ReverseTime = 1.5f;
    std::string NaveMeshArea = "Walkable";
    std::string AgentType = "Car";
    bool LimitSpeed = false;
    float MaximumSpeed = 100;  ///< km/h
    bool SmoothSteering = true;
    AICarBehaviour BehaviourType = AICarBehaviour::FollowWaypoints;
    Ref<SceneObject> FollowTarget;
    Ref<CarAI::WaypointsContainer> WaypointsContainer;
    int CurrentWaypoint = 0;  ///< The gate that counts next; the driver steers for one further on.
    int SkipWaypointRadius = 40;
    int MaxLaps = 1;
    int Laps = 0;
    int TotalWaypointsPassed = 0;
    int RacePosition = 0;  ///< For its users; the driver does not keep it up.
    Ref<RigidBody> Rigid;
    /// May replace the inputs of each step.
    NavigationUpdate OnNavigationUpdate;
    WaypointNavigationUpdate OnWaypointNavigationUpdate;

    static void Describe(Description<AICarDriver>& type);

    float DistanceToTarget() const { return distanceToTarget; }
    int InstanceUpdateCounter() const { return instanceUpdateCounter; }

    void Init();
    void CreateNavigationAgent();
    /// Switches the agent off for three frames, which puts it back onto the mesh.
    Task<> RefreshNavAgent();
    void ResetWaypoints();

    virtual bool IsChangingGears() const = 0;
    virtual bool CanControl() const = 0;
    virtual void SetCanControl(bool canControl) = 0;
    virtual int CarDirection() const = 0;
    virtual void SetCarDirection(int direction) = 0;
    virtual float CarSpeed() const = 0;
    virtual float CarCurrentSteerInput() const = 0;
    /// How far the front axle lies ahead of the car's origin.
    virtual float CarFrontPoint() const = 0;
    virtual void FeedCarController(const CarInputs& inputs) = 0;
    /// Shows the rays, for editing tools.
    virtual void OnDrawGizmos();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static constexpr const char* kNoWaypoints =
        "[AICarDriver] WaypointsContainer has not been assigned, You probably need to assign the WaypointsContainer "
        "variable in the inspector.";

    bool IsDue(int everyNFrames) const;
    void Drive();
    /// The inputs of this step for the car's present direction; without a situation, a stop.
    void WorkOutInputs(const std::optional<Situation>& situation, bool isBlocked);
    void Stop();
    void ProcessInputs();
    /// True when it has turned the car around.
    bool BackOffIfStuck();
    void LetListenerDecide();

    // AICarDriverSenses.cpp
    bool AimAtTarget();
    bool AimAtWaypoint();
    void SetDestination(const Vec3& point);
    float PathSteering() const;
    /// True when both wide rays hit: the way ahead is shut.
    bool CastRays();
    Vec3 RayOrigin() const;
    /// How far along the ray something other than this car lies, from 0 to 1.
    std::optional<float> Clearance(const Vec3& direction, float length) const;

    bool isInitialized = false;
    bool isRefreshing = false;
    int instanceUpdateCounter = 0;
    float distanceToTarget = 0;
    float raycastsInput = 0;
    float reverseTimer = 0;
    int currentWaypoint = 0;   // the one steered for
    int plannedForFrame = -1;  // the due frame of the latest chase plan
    std::optional<float> brakeZoneSpeed;
    CarInputs inputs;
    Ref<NavAgent> agent;
};

}  // namespace Ovyn::CarAI
