/*
 * Three parts that go with the wheels. The caliper hangs from a pivot that is set to its wheel's
 * place and angles late in each frame. The arm compares the height of the wheel's centre with the
 * height at its start and turns the difference into a slide or a turn. The bumper gathers the four
 * wheel colliders of its car and remembers the suspension distance each began with.
 */
#include "game/vehicle/accessories/WheelAccessories.h"

#include "engine/physics/WheelCollider.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {

void TolvexCarCaliper::OnStart() {
    if (!wheelCollider) {
        Log::Error("WheelCollider is not selected for this caliper named {}", Node().Name);
        return SetEnabled(false);
    }
    newPivot = SceneObject::Create("Pivot_" + Node().Name, &wheelCollider->Node());
    Node().SetParent(newPivot);
    defLocalRotation = newPivot->LocalRotation();
}

void TolvexCarCaliper::OnLateFrame() {
    if (!newPivot || !wheelCollider || !wheelCollider->wheelModel) return;
    const TolvexCarControllerWheelCollider& wheel = *wheelCollider;
    // Caster and camber change sign between the sides: a camber of 3 turns a left pivot by -3 and
    // a right one by 3.
    const float side = wheel.IsLeft() ? -1 : 1;
    newPivot->SetPosition(wheel.wheelPosition);
    newPivot->SetLocalScale(fit);
    // Built on the rotation kept at the start, so the angles do not add up from frame to frame.
    newPivot->SetLocalRotation(defLocalRotation *
                               Euler(side * wheel.caster, wheel.wheelCollider().SteerAngle, side * wheel.camber));
}

void TolvexCarSuspensionArm::Describe(Description<TolvexCarSuspensionArm>& type) {
    OVYN_FIELDS(type, wheelcollider, suspensionType, axis, offsetAngle, angleFactor);
}

float TolvexCarSuspensionArm::GetSuspensionDistance() const {
    return wheelcollider ? wheelcollider->Node().PointToLocal(wheelcollider->wheelCollider().WorldPosition()).y : 0;
}

void TolvexCarSuspensionArm::OnStart() {
    orgPos = Node().LocalPosition();
    orgRot = Node().LocalRotation();
    // The pose and height found here are the rest state from which later travel is measured.
    totalSuspensionDistance = GetSuspensionDistance();
}

void TolvexCarSuspensionArm::OnFrame() {
    if (!wheelcollider || !wheelcollider->Node().IsActive()) return;

    constexpr Vec3 kAxes[] = {kRight, kUp, kForward};
    const Vec3 along = kAxes[Clamp(static_cast<int>(axis), 0, 2)];
    const float rise = GetSuspensionDistance() - totalSuspensionDistance;
    const bool slides = suspensionType == SuspensionType::Position;
    // Both position and rotation are written, so changing the type while running leaves nothing
    // behind of the other kind.
    Node().SetLocalPosition(slides ? orgPos + orgRot * along * rise : orgPos);
    // With the defaults a rise of 0.1 m gives 0.1 * 150 - 30 = -15 degrees.
    Node().SetLocalRotation(slides ? orgRot : orgRot * AngleAxis(rise * angleFactor - offsetAngle, along));
}

void TolvexCarSuspensionBumper::SuspensionWheel::Init(WheelCollider& collider) {
    wheelCollider = collider;
    defaultSuspensionDistance = collider.SuspensionDistance;
}

void TolvexCarSuspensionBumper::SuspensionWheel::Move(float distance) const {
    constexpr float kSpeed = 50;  // m/s
    if (!wheelCollider) return;
    wheelCollider->SuspensionDistance =
        MoveTowards(wheelCollider->SuspensionDistance, distance, kSpeed * Time::Delta());
}

void TolvexCarSuspensionBumper::Describe(Description<TolvexCarSuspensionBumper>& type) {
    OVYN_FIELDS(type, inputHorizontalID, inputVerticalID, inputHorizontal, inputVertical, targetSuspension);
}

void TolvexCarSuspensionBumper::OnStart() {
    const auto* carController = Node().Get<TolvexCarControllerV>();
    if (!carController) return;

    const auto take = [](SuspensionWheel& record, const TolvexCarControllerWheelCollider* wheel) {
        // A wheel the car lacks leaves its record without a collider, and Move then does nothing.
        if (wheel) record.Init(wheel->wheelCollider());
    };
    take(frontLeftWheel, carController->FrontLeftWheelCollider);
    take(frontRightWheel, carController->FrontRightWheelCollider);
    take(rearLeftWheel, carController->RearLeftWheelCollider);
    take(rearRightWheel, carController->RearRightWheelCollider);
}

}  // namespace Ovyn
