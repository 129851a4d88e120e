/*
 * Supplies the steps from which an orbiting camera puts its frame together. Input moves
 * targetDistance and targetFov, while the present distance and lens follow them by a fraction per
 * frame. The derived class sets the rotation, and must do so before OrbitPosition, which reads the
 * node's forward direction. KeepClearOfObstacles belongs after Zoom, since both change
 * StartDistance.
 */
#include "game/customization/cameras/OrbitCamera.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchControls.h"

namespace Ovyn {
namespace {

constexpr float kTurnPerPadUnit = 0.2f;  // degrees
constexpr float kZoomPerPixel = 0.01f;
constexpr float kClearance = 1.3f;  // m

}  // namespace

void OrbitCamera::Describe(Description<OrbitCamera>& type) {
    OVYN_FIELDS(type, Target, MainCamera, ScreenOffset, XSpeed, YSpeed, LimitX, XMinLimit, XMaxLimit, LimitY, YMinLimit,
                YMaxLimit, StartDistance, MinDistance, MaxDistance, ZoomSpeed, ZoomSmoothing, UseFovZoom, MinFov,
                MaxFov, FovZoomSpeed, FovSmoothingZoom, UseCollision, CollisionRadius);
    OVYN_STATE(type, x, y, targetDistance, targetFov);
    type.Property("Fov", &OrbitCamera::Fov);
}

float OrbitCamera::Fov() const {
    return MainCamera ? MainCamera->FieldOfView : 0;
}

void OrbitCamera::SetFov(float degrees) {
    if (MainCamera) MainCamera->FieldOfView = degrees;
}

// With a maximum of 80, a value of 78 and a step of 5 give 2. A value already outside is brought
// back to the nearer limit.
float OrbitCamera::StepWithin(float value, float step, float min, float max) {
    if (value + step < min) return min - value;
    return value + step > max ? max - value : step;
}

Vec2 OrbitCamera::TouchTurn() const {
    if (Input::Fingers().size() != 1) return Vec2(0);
    return Vec2(TouchControls::Axis("TouchPad-X") * XSpeed, -TouchControls::Axis("TouchPad-Y") * YSpeed) *
           kTurnPerPadUnit;
}

void OrbitCamera::Zoom(float direction) {
    FollowPinch(direction);
    targetDistance += StepWithin(targetDistance, zoomVelocity, MinDistance, MaxDistance);
    StartDistance = Lerp(StartDistance, targetDistance, ZoomSmoothing);
    if (!UseFovZoom) return;
    // The trimmed velocity is kept for the next frame. From a target of 0 with limits 35 and 80,
    // the target goes to 35, 70 and 80, and rests there with velocity 0.
    fovZoomVelocity = StepWithin(targetFov, fovZoomVelocity, MinFov, MaxFov);
    targetFov += fovZoomVelocity;
}

void OrbitCamera::EaseFov() {
    if (UseFovZoom) SetFov(Lerp(Fov(), targetFov, FovSmoothingZoom));
}

void OrbitCamera::KeepClearOfObstacles() {
    if (!UseCollision) return;
    const Vec3 eye = Node().Position();
    const auto hit = Physics::SphereCast(eye, CollisionRadius, Target->Position() - eye, StartDistance);
    // A hit at 0.5 m moves the camera 0.8 m farther back. targetDistance is untouched, so Zoom
    // eases the distance back later.
    if (hit && hit->Distance < kClearance) StartDistance += kClearance - hit->Distance;
}

Vec3 OrbitCamera::OrbitPosition() const {
    return Target->Position() - Node().Forward() * StartDistance;
}

void OrbitCamera::FollowPinch(float direction) {
    const std::span<const Finger> fingers = Input::Fingers();
    const float spread = fingers.size() == 2 ? Distance(fingers[0].Position, fingers[1].Position) : 0;
    const float before = std::exchange(pinchDist, spread);
    // The first frame of a pinch just records the spread; measuring it against 0 would make the
    // zoom jump.
    if (before == 0 || fingers.size() != 2) return;

    // Fingers that spread from 100 to 150 pixels give -0.5, which at a ZoomSpeed of 5 and a
    // direction of 1 brings the target distance 2.5 closer.
    const float closing = (before - spread) * kZoomPerPixel;
    targetDistance = Clamp(targetDistance + closing * ZoomSpeed * direction, MinDistance, MaxDistance);
    if (UseFovZoom) targetFov = Clamp(targetFov + closing * FovZoomSpeed, MinFov, MaxFov);
}

}  // namespace Ovyn
