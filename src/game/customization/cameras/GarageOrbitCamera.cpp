/*
 * Swings a camera around its target with velocities that outlast the input. Each frame adds input
 * to the velocities, turns the node, settles distance and field of view, and then derives the
 * position from the new rotation. The angles x and y run beside the node's rotation and serve the
 * limits, so code that sets one must set the other.
 */
#include "game/customization/cameras/GarageOrbitCamera.h"

#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/common/text/LanguageSelector.h"

namespace Ovyn {
namespace {

constexpr float kSidePanelShare = 0.33f;

float Factor(bool inverted) {
    return inverted ? -1.0f : 1.0f;
}

}  // namespace

GarageOrbitCamera::GarageOrbitCamera() {
    XMinLimit = -60;
    XMaxLimit = 60;
    YMinLimit = -10;
}

void GarageOrbitCamera::Describe(Description<GarageOrbitCamera>& type) {
    type.Base<OrbitCamera>();
    OVYN_FIELDS(type, InitialAngleX, InitialAngleY, XLimitOffset, InvertAxisX, InvertAxisY, InvertAxisZoom, DampeningX,
                DampeningY, MouseControl, ClickToRotate, MouseAxisZoom, AutoRotateOn, AutoRotateSpeed,
                AutoRotateReverse, SpinEnabled, MaxSpinSpeed);
    OVYN_STATE(type, xVelocity, yVelocity);
    type.Method("ResetInitialValue", &GarageOrbitCamera::ResetInitialValue);
    type.Method("ResetValues", &GarageOrbitCamera::ResetValues);
    type.Method("UpdateViewportWidth", &GarageOrbitCamera::UpdateViewportWidth);
}

void GarageOrbitCamera::Init() {
    MainCamera = Node().Get<Camera>();
    targetDistance = StartDistance;
    // Seeding the wanted field of view with the present one keeps EaseFov from drifting away from
    // it at the start.
    targetFov = Fov();
    if (RigidBody* body = Node().Get<RigidBody>()) body->FrozenRotation = Axes::All();

    x = InitialAngleX;
    y = InitialAngleY;
    // The pose is stored before the initial turns, because ResetInitialValue restores it and has
    // ResetValues apply such turns again.
    orgRotation = Node().Rotation();
    orgPosition = Node().Position();
    TurnInWorld(AngleAxis(InitialAngleX, kUp));
    TurnInWorld(AngleAxis(InitialAngleY, kRight));
}

void GarageOrbitCamera::ResetInitialValue() {
    // The pose must come first, as ResetValues turns from the present rotation and leaves x and y
    // alone. Zoom distance and field of view keep their values.
    Node().SetPose(orgPosition, orgRotation);
    x = InitialAngleX;
    y = InitialAngleY;
    xVelocity = yVelocity = 0;
    ResetValues();
}

void GarageOrbitCamera::ResetValues() {
    TurnInWorld(AngleAxis(InitialAngleX, kUp));
    Node().Rotate({InitialAngleY, 0, 0});
}

float GarageOrbitCamera::SidePanelShare() {
    // The panel's controls are laid out for the room that the share gives them on a 16:9 screen.
    const float least = kSidePanelShare * Canvas::kDesignSize.x;
    const float screenUnits = Screen::Width() / Canvas::Scale();
    // If the design width were 1920 units, `least` would be 633.6: a screen 1440 units wide then
    // gives 0.44, and one of 2400 stays at 0.33.
    return std::max(kSidePanelShare, least / screenUnits);
}

void GarageOrbitCamera::UpdateViewportWidth(bool min) {
    Camera* camera = Node().Get<Camera>();
    if (!camera) return;
    const float panel = min ? SidePanelShare() : 0;
    camera->Viewport = {LanguageSelector::IsArabic() ? panel : 0, 0, 1 - panel, 1};
}

void GarageOrbitCamera::OnFrame() {
    if (!Target) return;
    TakeInput();
    Turn();
    Zoom(Factor(InvertAxisZoom));
    EaseFov();
    // The node has not moved yet in this frame, so the obstacle test starts from the last frame's
    // position.
    KeepClearOfObstacles();
    Node().SetPosition(OrbitPosition() + ScreenOffset);
    Damp();
    RemoveRoll();
}

void GarageOrbitCamera::TakeInput() {
    // This adds to the velocity, and damping sets the final pace: with the defaults at 60 frames
    // per second it levels off near 1 degree per second.
    if (AutoRotateOn) xVelocity += Time::Delta() * AutoRotateSpeed * Factor(AutoRotateReverse);
    const Vec2 turn = TouchTurn();
    xVelocity += turn.x * Factor(InvertAxisX);
    yVelocity += turn.y * Factor(InvertAxisY);
    zoomVelocity -= Input::Axis(MouseAxisZoom) * ZoomSpeed * Factor(InvertAxisZoom);
    if (SpinEnabled && MouseControl && ClickToRotate) xVelocity = std::min(xVelocity, MaxSpinSpeed);
}

void GarageOrbitCamera::Turn() {
    if (LimitX) {
        // Trimming the velocity itself stops the swing at the limit: with x at 58, a limit of 60
        // and a velocity of 5, it becomes 2.
        xVelocity = StepWithin(x, xVelocity, XMinLimit + XLimitOffset, XMaxLimit + XLimitOffset);
        x += xVelocity;
    }
    TurnInWorld(AngleAxis(xVelocity, kUp));
    if (LimitY) {
        yVelocity = StepWithin(y, yVelocity, YMinLimit, YMaxLimit);
        y += yVelocity;
    }
    Node().Rotate({yVelocity, 0, 0});
}

void GarageOrbitCamera::Damp() {
    if (!SpinEnabled) xVelocity *= DampeningX;
    yVelocity *= DampeningY;
    // Zoom input counts for one frame, unlike a turn, which coasts.
    zoomVelocity = 0;
}

// Clears the roll that composed turns can build up. Roll is about the viewing direction, so the
// position set before it stays right.
void GarageOrbitCamera::RemoveRoll() {
    const Vec3 angles = Node().EulerAngles();
    Node().SetEulerAngles({angles.x, angles.y, 0});
}

}  // namespace Ovyn
