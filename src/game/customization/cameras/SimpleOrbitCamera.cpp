/*
 * Orbits by absolute angles: touch moves x and y, targetX and targetY trail behind them, and the
 * node's pose is rebuilt from those and the distance in each frame that has a target and no glide.
 * Moving to a stored view therefore means bringing the angles into line with the node, or the next
 * frame would turn it back. During a glide, tweens own the pose and the lens, and isLerping holds
 * the frame's own writes off.
 */
#include "game/customization/cameras/SimpleOrbitCamera.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"

namespace Ovyn::Common {
namespace {

constexpr float kResetSeconds = 0.5f;
constexpr float kGlideTurnSeconds = 0.5f;
constexpr float kGlideLensSeconds = 0.4f;
constexpr float kGlideMoveSeconds = 0.6f;

}  // namespace

void LockedCameraPosition::Describe(Description<LockedCameraPosition>& type) {
    OVYN_FIELDS(type, CameraPoint, FOV, ScreenOffset, DistanceLimits, XRotationLimits, YRotationLimits, LimitX, LimitY);
}

SimpleOrbitCamera::SimpleOrbitCamera() {
    XMinLimit = -20;
    XMaxLimit = 80;
    YMinLimit = -20;
}

void SimpleOrbitCamera::Describe(Description<SimpleOrbitCamera>& type) {
    type.Base<OrbitCamera>();
    OVYN_FIELDS(type, SmoothingStep, TiltAngle);
    OVYN_STATE(type, IsInitialized, CameraPosition, targetX, targetY, isLerping);
    type.Method("SetOrbitLimits", &SimpleOrbitCamera::SetOrbitLimits);
    type.Method("ResetCamera", &SimpleOrbitCamera::ResetCamera);
    type.Method("SetCameraLockedPosition", &SimpleOrbitCamera::SetCameraLockedPosition);
}

// Wraps by one turn, and just beyond a full one: 370 becomes 10, but 350 stays 350 and is clamped
// to a maximum of 80.
float SimpleOrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

void SimpleOrbitCamera::Init() {
    // The limits must be captured once, before others are set; a second run would make a locked
    // view's limits the ones that ResetCamera restores.
    if (std::exchange(IsInitialized, true)) return;
    if (!MainCamera) MainCamera = Node().Get<Camera>();
    TakeAnglesFromObject();
    initialOrbitValues = {.ScreenOffset = ScreenOffset,
                          .DistanceLimits = {MinDistance, MaxDistance},
                          .XRotationLimits = {XMinLimit, XMaxLimit},
                          .YRotationLimits = {YMinLimit, YMaxLimit},
                          .LimitX = LimitX,
                          .LimitY = LimitY};
}

CameraPosition SimpleOrbitCamera::GetCameraPosition() const {
    return {.Rotation = Node().Rotation(), .Position = Node().Position(), .Distance = StartDistance};
}

void SimpleOrbitCamera::SetCameraPosition(const Common::CameraPosition& cameraPosition) {
    Init();
    Node().SetPose(cameraPosition.Position, cameraPosition.Rotation);
    // The next frame derives the pose from angles and distance, so these must match the new view.
    // Setting both distances spares it an eased zoom.
    TakeAnglesFromObject();
    StartDistance = targetDistance = cameraPosition.Distance;
}

void SimpleOrbitCamera::SetOrbitLimits(Vec2 xLimits, Vec2 yLimits, Vec2 distanceLimits, bool limitX, bool limitY) {
    XMinLimit = xLimits.x;
    XMaxLimit = xLimits.y;
    YMinLimit = yLimits.x;
    YMaxLimit = yLimits.y;
    MinDistance = distanceLimits.x;
    MaxDistance = distanceLimits.y;
    LimitX = limitX;
    LimitY = limitY;
}

void SimpleOrbitCamera::ResetCamera() {
    // The limits change at once and the offset over half a second. An angle now out of range is
    // clamped by the next Turn, and the smoothed angle eases after it.
    TakeLimits(initialOrbitValues);
    Tween::To(*this, ScreenOffset, initialOrbitValues.ScreenOffset, kResetSeconds);
    zoomEnabled = true;
}

void SimpleOrbitCamera::SetCameraLockedPosition(const LockedCameraPosition& cameraPoint, bool lockZoom, bool useLerp) {
    // Passing false does not free a zoom that was locked earlier; ResetCamera does.
    if (lockZoom) zoomEnabled = false;
    TakeLimits(cameraPoint);
    if (useLerp) return GlideTo(cameraPoint);
    SetCameraPosition(cameraPoint.CameraPoint);
    ScreenOffset = cameraPoint.ScreenOffset;
}

void SimpleOrbitCamera::OnFrame() {
    if (!Target) return;
    Turn();
    // Without this call neither a pinch nor the easing of the distance takes effect.
    if (zoomEnabled) Zoom(1);
    KeepClearOfObstacles();
    if (!isLerping) {
        EaseFov();
        Node().SetEulerAngles({targetY, targetX, TiltAngle});
        Node().SetPosition(OrbitPosition() + ScreenOffset);
    }
    if (Input::WasPressed(Key::Space)) CameraPosition = GetCameraPosition();
}

void SimpleOrbitCamera::Turn() {
    const Vec2 turn = TouchTurn();
    x += turn.x;
    y += turn.y;
    if (LimitY) y = ClampAngle(y, YMinLimit, YMaxLimit);
    if (LimitX) x = ClampAngle(x, XMinLimit, XMaxLimit);
    // At 60 frames per second and a SmoothingStep of 2 this covers a thirtieth of the gap: 30
    // degrees behind, it gains 1.
    targetX = Lerp(targetX, x, SmoothingStep * Time::Delta());
    targetY = Lerp(targetY, y, SmoothingStep * Time::Delta());
}

void SimpleOrbitCamera::TakeLimits(const LockedCameraPosition& from) {
    SetOrbitLimits(from.XRotationLimits, from.YRotationLimits, from.DistanceLimits, from.LimitX, from.LimitY);
}

// An object's angles read 0 to 360, which would put a view just below the horizon beyond the upper limit.
void SimpleOrbitCamera::TakeAnglesFromObject() {
    const Vec3 angles = Node().EulerAngles();
    // A reading of 350 becomes -10. Setting the smoothed angle as well prevents a sweep from the
    // old view.
    x = targetX = DeltaAngle(0, angles.y);
    y = targetY = DeltaAngle(0, angles.x);
}

void SimpleOrbitCamera::GlideTo(const LockedCameraPosition& cameraPoint) {
    isLerping = true;
    const Tween steps[] = {
        Tween::RotateTo(Node(), cameraPoint.CameraPoint.Rotation, kGlideTurnSeconds),
        Tween::To(*this, ScreenOffset, cameraPoint.ScreenOffset, kGlideLensSeconds),
        Tween::To(
            *this, [this] { return Fov(); }, [this](float fov) { SetFov(fov); }, cameraPoint.FOV, kGlideLensSeconds),
        Tween::MoveTo(Node(), cameraPoint.CameraPoint.Position, kGlideMoveSeconds),
    };
    const Tween glide = Tween::Timeline(*this);
    // All steps start together, so the longest one, the 0.6 s move, decides when the glide
    // completes.
    for (const Tween& step : steps) glide.Insert(0, step.Eased(Ease::InOutSine));
    // The field of view is captured by value because `cameraPoint` is a reference that may be gone
    // by then.
    glide.OnComplete([this, fov = cameraPoint.FOV] {
        fovZoomVelocity = 0;
        isLerping = false;
        // EaseFov resumes with the next frame and would pull the lens toward the old target.
        // Retaking the angles also drops turns made by touch during the glide.
        targetFov = fov;
        TakeAnglesFromObject();
    });
}

}  // namespace Ovyn::Common
