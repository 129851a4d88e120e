/*
 * Recycles a fixed set of cars round the local player's car. StartTraffic makes them all inactive,
 * waits for the player's car and places each one; from then on each frame places again those that
 * are out of range. randomLine, positionMarginX and forward together hold the next place, and
 * ReAlignTraffic moves them on after each use, so that successive cars get different spots.
 */
#include "game/play/traffic/TrafficPooling.h"

#include "game/play/car/CarController.h"

namespace Ovyn {
namespace {

constexpr int kRange = 350;  // m along x, either way
constexpr int kMarginStep = 25;
constexpr int kMarginRestart = 150;
constexpr int kFirstForwardLine = 2;

SceneObject* PlayerCar() {
    const auto& car = VehicleController::CarController::LocalPlayerCar;
    return car ? &car->Node() : nullptr;
}

}  // namespace

void TrafficPooling::TrafficCars::Describe(Description<TrafficCars>& type) {
    OVYN_FIELDS(type, trafficCar, frequence);
}

void TrafficPooling::Describe(Description<TrafficPooling>& type) {
    OVYN_FIELDS(type, lines, trafficCars);
    OVYN_STATE(type, _trafficCars, container, randomLine, positionMarginX, forward);
}

Ref<TrafficPooling> TrafficPooling::Instance() {
    return Scenes::FindFirst<TrafficPooling>();
}

void TrafficPooling::OnStart() {
    StartTraffic();
}

void TrafficPooling::OnFrame() {
    // Until the first placement is done the cars still stand where they were made, and their
    // distance from the player means nothing.
    if (isPlaced) AnimateTraffic();
}

Routine TrafficPooling::StartTraffic() {
    positionMarginX = kFirstMargin;
    CreateTraffic();
    co_await NextFrame();
    co_await Until([] { return PlayerCar() != nullptr; });
    for (TrafficCar* car : _trafficCars) {
        if (car) ReAlignTraffic(*car);
    }
    isPlaced = true;
}

void TrafficPooling::CreateTraffic() {
    container = SceneObject::CreateIn(Node().GetScene(), "Traffic Container");
    for (const TrafficCars& kind : trafficCars) {
        for (int copy = 0; kind.trafficCar && copy < kind.frequence; ++copy) {
            SceneObject& car =
                Instantiate(*kind.trafficCar, {.Parent = container, .Position = Vec3(), .Rotation = Quat()});
            _trafficCars.emplace_back(car.Get<TrafficCar>());
            car.SetActive(false);
        }
    }
}

void TrafficPooling::AnimateTraffic() {
    const SceneObject* player = PlayerCar();
    if (!player) return;
    for (TrafficCar* car : _trafficCars) {
        // Inactive cars are tested too. This is how a parked or crashed car returns: it waits at
        // its last place until the player is more than 350 m away along x.
        if (car && std::abs(car->Node().Position().x - player->Position().x) > kRange) ReAlignTraffic(*car);
    }
}

void TrafficPooling::ReAlignTraffic(TrafficCar& realignableObject) {
    const SceneObject* player = PlayerCar();
    // The check for lines also protects the index here and the modulo in ChooseNextPlace.
    if (!player || lines.empty()) return;

    Vec3 position = lines[randomLine]->Position();
    position.x = player->Position().x + static_cast<float>(positionMarginX * forward);
    SceneObject& car = realignableObject.Node();
    realignableObject.currentLine = randomLine;
    car.SetPose(position, Euler(0, randomLine >= kFirstForwardLine ? 90 : 270, 0));
    car.SetActive(true);
    // Clears the crash and the speed left from the car's last use.
    realignableObject.OnReAligned();
    // Tested only after the move, since the trigger's bounds follow the car.
    if (CheckIfClipping(*realignableObject.triggerCollider)) car.SetActive(false);
    // Moves on even when the car was parked, so the next car doesn't try the same taken spot.
    ChooseNextPlace();
}

void TrafficPooling::ChooseNextPlace() {
    randomLine = (randomLine + 1) % static_cast<int>(lines.size());
    // The margin grows only after a place ahead. From the start the offsets run +100, -125, +125,
    // -150, and so on up to +350; the next step would be 375, so it falls back to 150. No offset
    // exceeds kRange, or the car would be placed again at once.
    if (forward > 0) {
        positionMarginX += kMarginStep;
        if (positionMarginX > kRange) positionMarginX = kMarginRestart;
    }
    forward = -forward;
}

bool TrafficPooling::CheckIfClipping(const BoxCollider& trafficCarBound) const {
    return std::ranges::any_of(_trafficCars, [&trafficCarBound](const TrafficCar* other) {
        // The trigger lies below its own car, which would otherwise always clip itself. Inactive
        // cars take up no room.
        return other && other->Node().IsActive() && !trafficCarBound.Node().IsUnder(other->Node()) &&
               ContainBounds(trafficCarBound.Node(), trafficCarBound.Bounds(), other->triggerCollider->Bounds());
    });
}

bool TrafficPooling::ContainBounds(const SceneObject& t, const Bounds& bounds, const Bounds& target) {
    return bounds.Contains(target.ClosestPoint(t.Position()));
}

}  // namespace Ovyn
