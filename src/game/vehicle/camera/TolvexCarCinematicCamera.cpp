#include "game/vehicle/camera/TolvexCarCinematicCamera.h"

#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

constexpr float kLead = 10;     // m
constexpr float kTurnRate = 3;  // a second

}  // namespace

void TolvexCarCinematicCamera::Describe(Description<TolvexCarCinematicCamera>& type) {
    OVYN_FIELDS(type, pivot, targetFOV, targetOffset);
}

void TolvexCarCinematicCamera::OnCreate() {
    if (!pivot) pivot = SceneObject::Create("Pivot", &Node());
    // Left at the origin until the next frame, it would be found hidden from the car and lose the view at once.
    Follow(1);
}

void TolvexCarCinematicCamera::OnFrame() {
    Follow(kTurnRate * Time::Delta());
}

void TolvexCarCinematicCamera::Follow(float turnShare) {
    const TolvexCarCamera* camera = TolvexCarCamera::Instance;
    if (!camera || !camera->cameraTarget.playerVehicle) return;

    const SceneObject& car = camera->cameraTarget.playerVehicle->Node();
    const Vec3 own = Node().EulerAngles();
    const Quat facingTheCar = Euler(own.x, car.EulerAngles().y + 180, own.z);
    Node().SetRotation(Slerp(Node().Rotation(), facingTheCar, turnShare));
    Node().SetPosition(car.Position() + targetOffset - Node().Forward() * kLead);
}

void TolvexCarFOVForCinematicCamera::OnCreate() {
    cinematicCamera = Node().GetInParents<TolvexCarCinematicCamera>();
}

void TolvexCarFOVForCinematicCamera::OnFrame() {
    if (cinematicCamera) cinematicCamera->targetFOV = FOV;
}

}  // namespace Ovyn
