/*
 * Ties cameras mounted on a car to its rigid body, and runs its mirrors. The hood mount connects
 * its joint when it is created, or gives up joint and body if no car is found above it. The mirror
 * looks up its camera and car once, then copies the car's canControl to the camera each frame.
 */
#include "game/vehicle/camera/CameraMounts.h"

#include "engine/physics/Joint.h"
#include "engine/render/Camera.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {

Routine CameraMount::FixShake() {
    const Ref<RigidBody> body = Node().Get<RigidBody>();
    if (!body) co_return;
    // Interpolation goes off for one physics step and back on at the next. The body is tested
    // again after each wait, as it may be gone by then.
    for (const bool interpolate : {false, true}) {
        co_await NextPhysicsStep();
        if (body) body->Interpolate = interpolate;
    }
}

void TolvexCarHoodCamera::Describe(Description<TolvexCarHoodCamera>& type) {
    type.Method("Reset", &TolvexCarHoodCamera::Reset);
}

void TolvexCarHoodCamera::CheckConnecter() {
    auto* joint = Node().Get<Joint>();
    if (!joint || joint->ConnectedBody) return;

    if (const auto* car = Node().GetInParents<TolvexCarControllerV>()) {
        joint->ConnectedBody = car->rigid();
        return;
    }
    Log::Error(
        "Hood camera of the {} has configurable joint with no connected body! Disabling rigid and joint of the camera.",
        Node().Root().Name);
    joint->Remove();
    if (auto* body = Node().Get<RigidBody>()) body->Remove();
}

void TolvexCarHoodCamera::Reset() {
    auto* joint = Node().Get<Joint>();
    const auto* car = Node().GetInParents<TolvexCarControllerV>();
    if (!joint || !car) return;
    joint->ConnectedBody = car->rigid();
    joint->ConnectedMassScale = 0;
}

void TolvexCarMirror::OnCreate() {
    cam = Node().Get<Camera>();
    carController = Node().GetInParents<TolvexCarControllerV>();
    if (cam) cam->Mirrored = true;
}

// Over the main view.
void TolvexCarMirror::OnEnable() {
    if (cam) cam->Depth = 1;
}

void TolvexCarMirror::OnFrame() {
    // A mirror that found no car keeps its camera off.
    if (cam) cam->SetEnabled(carController && carController->canControl);
}

}  // namespace Ovyn
