/*
 * Hitches a trailer to a car by giving the trailer's joint the car's body, and lets it go again.
 * Touching attach points, or a body already connected at the start, lead to AttachTrailer;
 * DetachTrailer and the loss of the car lead to Unhitch, which clears the link on both sides. The
 * joint's authored limits are read in OnStart, put back at each hitching and freed at each
 * unhitching. The wheel models follow their colliders once a frame.
 */
#include "game/vehicle/props/TolvexCarTruckTrailer.h"

#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/lights/TolvexCarControllerLight.h"
#include "game/vehicle/settings/TolvexCarGetBounds.h"

namespace Ovyn {
namespace {

using Trailer = TolvexCarTruckTrailer;

constexpr float kHitchCoolDown = 1;    // s
constexpr float kParkingBrake = 5000;  // N·m
constexpr float kRestingSpeed = 0.01f;
constexpr float kAuthoredMass = 5000;  // kg

/// The camera frames the trailer only while it follows the car that tows it.
void TellCamera(const TolvexCarControllerV* car) {
    TolvexCarCamera* camera = TolvexCarCamera::Instance;
    if (camera && car) camera->FollowHitch(*car);
}

}  // namespace

void Trailer::TrailerWheel::Torque(float torque) const {
    if (wheelCollider) wheelCollider->MotorTorque = torque;
}

void Trailer::TrailerWheel::Brake(float torque) const {
    if (wheelCollider) wheelCollider->BrakeTorque = torque;
}

void Trailer::Describe(Description<Trailer>& type) {
    OVYN_FIELDS(type, trailerWheels, COM, legs);
    OVYN_STATE(type, carController, attached, isSleeping);
    type.Method("DetachTrailer", &Trailer::DetachTrailer);
    type.Method("Reset", &Trailer::Reset);
}

void Trailer::OnStart() {
    for (TrailerWheel& wheel : trailerWheels) {
        // Kept relative to the trailer, so that it holds whichever way the trailer faces at the
        // start.
        if (wheel.wheelModel) wheel.modelRotation = Inverse(Node().Rotation()) * wheel.wheelModel->Rotation();
    }
    rigid = Node().Get<RigidBody>();
    if (rigid) rigid->Interpolate = true;
    joint = Node().GetInParents<Joint>();
    if (!joint) return;

    // Has to come before Unhitch, which frees all motions of the joint; read later, the authored
    // limits would be lost.
    jointRestrictions.Get(*joint);
    auto* car = joint->ConnectedBody ? joint->ConnectedBody->Node().Get<TolvexCarControllerV>() : nullptr;
    car ? AttachTrailer(*car) : Unhitch();
}

void Trailer::AttachTrailer(TolvexCarControllerV& vehicle) {
    // Both sides need a body, since the joint ties bodies together. At the start the timer is 0,
    // so a trailer authored as connected gets through.
    if (timer > 0 || !joint || !vehicle.rigid()) return;
    // A trailer that changes cars first clears the old car's pointer to it, or two cars would
    // claim the same trailer.
    if (carController) carController->attachedTrailer = nullptr;

    carController = vehicle;
    vehicle.attachedTrailer = this;
    isHitched = true;
    timer = kHitchCoolDown;
    joint->ConnectedBody = vehicle.rigid();
    jointRestrictions.Set(*joint);
    if (rigid) rigid->IsKinematic = false;
    SetActive(legs, false);

    lights.clear();
    for (TolvexCarControllerLight* light : Node().GetAllInChildren<TolvexCarControllerLight>()) {
        // Set before Init, which sets the lamp up for this car.
        light->carController = vehicle;
        light->Init();
        lights.emplace_back(light);
    }
    TellCamera(&vehicle);
}

void Trailer::DetachTrailer() {
    if (!isHitched) return;
    // Unhitch clears carController, so the car is kept for the camera. If it has been destroyed,
    // this is null and TellCamera does nothing.
    const Ref<TolvexCarControllerV> car = carController;
    Unhitch();
    timer = kHitchCoolDown;
    TellCamera(car);
}

void Trailer::Unhitch() {
    if (carController) carController->attachedTrailer = nullptr;
    carController = nullptr;
    isHitched = false;
    // The list is emptied before the loop runs, so no lamp of the last hitching is kept. A lamp
    // destroyed in the meantime is null and skipped.
    for (TolvexCarControllerLight* light : std::exchange(lights, {})) {
        if (light) light->Unbind();
    }
    if (joint) {
        joint->ConnectedBody = nullptr;
        // Without a connected body the joint holds to the world, so its motions are freed to let
        // the trailer stand and roll by itself.
        JointRestrictions::Reset(*joint);
    }
    SetActive(legs, true);
}

void Trailer::OnPhysicsStep() {
    // A joint that has lost its body would tie the trailer to the world.
    if (isHitched && !carController) DetachTrailer();
    attached = joint && joint->ConnectedBody;
    // Taken anew at each step, so moving the COM object takes effect at once.
    if (rigid && COM) rigid->SetCenterOfMass(OffsetWithin(Node(), *COM));
    if (!carController) return;

    for (const TrailerWheel& wheel : trailerWheels) {
        wheel.Torque(attached ? carController->throttleInput : 0);
        wheel.Brake(attached ? 0 : kParkingBrake);
    }
}

void Trailer::OnFrame() {
    // Both the linear and the angular speed must be below the limit, so a trailer turning on the
    // spot still has its wheels aligned. One without a body never sleeps.
    isSleeping = rigid && Length(rigid->Velocity()) < kRestingSpeed && Length(rigid->AngularVelocity()) < kRestingSpeed;
    // Clamp01 also caps the timer at 1, so a kHitchCoolDown above 1 would be cut to a second on
    // the first frame.
    timer = Clamp01(timer - Time::Delta());
    if (!isSleeping) AlignWheels();
}

void Trailer::AlignWheels() {
    for (const auto& [wheelCollider, wheelModel, modelRotation] : trailerWheels) {
        if (!wheelModel) {
            Log::Error("{0} wheel of the {0} is missing wheel model. This wheel is disabled", Node().Name);
            return SetEnabled(false);
        }
        // The authored rotation goes on the right, so it turns the model in the wheel's own axes.
        // A model authored half round about y stays so while the collider steers and rolls.
        if (wheelCollider)
            wheelModel->SetPose(wheelCollider->WorldPosition(), wheelCollider->WorldRotation() * modelRotation);
    }
}

void Trailer::Reset() {
    if (!COM) COM = SceneObject::Create("COM", &Node());
    for (const char* name : {"Wheel Models", "Wheel Colliders"}) {
        if (!Node().Find(name)) SceneObject::Create(name, &Node());
    }
    Node().GetOrAdd<RigidBody>().Mass = kAuthoredMass;
}

void TolvexCarTrailerAttachPoint::Describe(Description<TolvexCarTrailerAttachPoint>& type) {
    type.Method("Reset", &TolvexCarTrailerAttachPoint::Reset);
}

void TolvexCarTrailerAttachPoint::Reset() {
    if (!Node().Get<BoxCollider>()) Node().Add<BoxCollider>().IsTrigger = true;
}

void TolvexCarTrailerAttachPoint::OnTriggerEnter(Collider& other) {
    // Both triggers carry this component, so either may get the event. The work is done where the
    // other one is under a car and this one is under a joint, which is the trailer's side.
    if (!other.Node().Get<TolvexCarTrailerAttachPoint>()) return;
    auto* car = other.Node().GetInParents<TolvexCarControllerV>();
    const auto* joint = Node().GetInParents<Joint>();
    if (!car || !joint) return;
    for (Trailer* trailer : joint->Node().GetAll<Trailer>()) trailer->AttachTrailer(*car);
}

}  // namespace Ovyn
