/*
 * Circles a target at a fixed distance, with yaw and pitch first read from the object's own
 * rotation. Each late frame turns the two angles into a pose. A drag changes them directly and
 * halts the self-turning, which resumes after a second without another drag.
 */
#include "game/vehicle/camera/TolvexCarCameraCarSelection.h"

namespace Ovyn {
namespace {

constexpr float kRestAfterDrag = 1;  // s
constexpr float kSelfTurnShare = 0.5f;
constexpr float kTurnPerPixel = 0.02f;

}  // namespace

void TolvexCarCameraCarSelection::Describe(Description<TolvexCarCameraCarSelection>& type) {
    OVYN_FIELDS(type, target, distance, xSpeed, ySpeed, yMinLimit, yMaxLimit);
    OVYN_STATE(type, x, y, selfTurn, selfTurnTime);
}

float TolvexCarCameraCarSelection::ClampAngle(float angle, float min, float max) {
    // With limits of -20 and 80, an angle of 400 becomes 40, where a plain clamp would give 80.
    if (std::abs(angle) > 360) angle -= Sign(angle) * 360;
    return Clamp(angle, min, max);
}

void TolvexCarCameraCarSelection::OnStart() {
    x = Node().EulerAngles().y;
    y = Node().EulerAngles().x;
}

void TolvexCarCameraCarSelection::OnLateFrame() {
    if (!target) return;
    if (selfTurn) x += xSpeed * kSelfTurnShare * Time::Delta();
    Place();
    selfTurnTime = std::min(selfTurnTime + Time::Delta(), kRestAfterDrag);
    // The exact comparison works because std::min returns the limit itself once the time has
    // passed it.
    if (selfTurnTime == kRestAfterDrag) selfTurn = true;
}

void TolvexCarCameraCarSelection::OnDrag(const PointerEvent& event) {
    x += event.Delta.x * xSpeed * kTurnPerPixel;
    y = ClampAngle(y - event.Delta.y * ySpeed * kTurnPerPixel, yMinLimit, yMaxLimit);
    if (target) Place();
    selfTurn = false;
    selfTurnTime = 0;
}

void TolvexCarCameraCarSelection::Place() {
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    const Quat rotation = Euler(y, x, 0);
    // Stepping back along the view direction keeps the target in the centre at any angle.
    Node().SetPose(target->Position() - rotation * kForward * distance, rotation);
}

}  // namespace Ovyn
