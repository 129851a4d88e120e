/*
 * Moves a standing camera late in each frame while the vehicle camera has a car for it to watch.
 * It sets the vehicle camera's target field of view from the distance to the car, shifts its own
 * place slightly and looks just ahead of the car. Once the car is beyond `maxDistance`, a ray cast
 * ahead of it picks the next spot.
 */
#include "game/vehicle/camera/TolvexCarFixedCamera.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

constexpr float kCloseUpFov = 70;
constexpr float kLead = 0.05f;          // m ahead of the car for each km/h
constexpr float kDrift = 0.02f;         // m/s against the car's travel for each km/h
constexpr float kWidestAngle = 15;      // degrees off the car's heading
constexpr float kHighest = 5;           // m
constexpr float kWallDistance = 5;      // m
constexpr float kOpenRoadReach = 0.9f;  // of the greatest distance

}  // namespace

void TolvexCarFixedCamera::Describe(Description<TolvexCarFixedCamera>& type) {
    OVYN_FIELDS(type, maxDistance, minimumFOV, maximumFOV);
    OVYN_STATE(type, canTrackNow);
}

TolvexCarControllerV* TolvexCarFixedCamera::TrackedCar() const {
    const TolvexCarCamera* camera = TolvexCarCamera::Instance;
    // A non-null result also proves that the vehicle camera exists, so OnLateFrame uses its
    // Instance without another check.
    return canTrackNow && camera ? camera->cameraTarget.playerVehicle.Get() : nullptr;
}

void TolvexCarFixedCamera::OnLateFrame() {
    const TolvexCarControllerV* car = TrackedCar();
    if (!car) return;

    const float distance = Distance(Node().Position(), car->Node().Position());
    const float nearFov = distance > maxDistance / 10 ? maximumFOV : kCloseUpFov;
    // With the default fields, a car 20 m away gives 1.5 * 20 / 50 = 0.6, and so 60 narrowed to 36
    // degrees.
    TolvexCarCamera::Instance->targetFieldOfView = Lerp(nearFov, minimumFOV, RatioOrZero(1.5f * distance, maxDistance));

    const Vec3 travel = car->Node().Forward() * car->speed;
    Node().SetPosition(Node().Position() - Node().DirectionToWorld(travel) * (kDrift * Time::Delta()));
    // At 100 km/h the aim is 5 m ahead of the car.
    Node().LookAt(car->Node().Position() + travel * kLead);
    if (distance > maxDistance) ChangePosition();
}

void TolvexCarFixedCamera::ChangePosition() {
    const TolvexCarControllerV* car = TrackedCar();
    if (!car) return;

    // One lot gives both the bearing and the height.
    const float angle = Random::Range(-kWidestAngle, kWidestAngle);
    const Vec3 origin = car->Middle();
    const Vec3 bearing = AngleAxis(angle, car->Node().Up()) * car->Node().Forward();
    const auto hit = Physics::Raycast(origin, bearing, maxDistance, Physics::DefaultCastLayers(), Triggers::Ignore);
    // The ray starts at the car's middle, so a hit on the car's own colliders counts as open road.
    if (!hit || hit->Collider->Node().IsUnder(car->Node())) {
        // An angle of 3 gives a height of 3 m, 12 gives 5 m, and a negative one 0. By default the
        // spot is 45 m ahead, short of `maxDistance`, so the next frame does not jump again.
        Node().SetPosition(origin + kUp * Clamp(angle, 0, kHighest) + bearing * (kOpenRoadReach * maxDistance));
        return;
    }
    Node().SetPosition(hit->Point);
    // Turning towards the car comes first, because the step away from the obstacle follows the new
    // forward direction.
    Node().LookAt(origin + kUp * Clamp(angle, 0.5f, kHighest));
    Node().SetPosition(hit->Point + Node().Forward() * kWallDistance);
}

}  // namespace Ovyn
