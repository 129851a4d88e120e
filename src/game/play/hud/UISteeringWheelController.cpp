/*
 * Turns a finger's drag around a wheel into a steering angle and an input value. Pointer events
 * record the press and the touch position; OnFrame then follows the finger, or unwinds the angle
 * toward 0 once it is lifted, before rotating the node and refreshing Input.
 */
#include "game/play/hud/UISteeringWheelController.h"

namespace Ovyn {
namespace {

float AngleFromUp(const Vec2& offset) {
    return Angle(kUp, Vec3(offset, 0));
}

}  // namespace

void UISteeringWheelController::Describe(Description<UISteeringWheelController>& type) {
    OVYN_FIELDS(type, SteeringWheelAngle, SteeringWheelCenterDeadZoneRadius, SteeringWheelMaximumSteerAngle,
                SteeringWheelResetPosSpeed);
    OVYN_STATE(type, Input, steeringWheelPressed);
}

float UISteeringWheelController::GetSteeringWheelInput() const {
    return RoundToInt(RatioOrZero(SteeringWheelAngle, SteeringWheelMaximumSteerAngle) * 100) / 100.0f;
}

void UISteeringWheelController::OnPointerDown(const PointerEvent& event) {
    steeringWheelPressed = true;
    steeringWheelTouchPos = event.Position;
    steeringWheelTempAngle = AngleFromUp(TouchOffset());
}

void UISteeringWheelController::OnFrame() {
    if (steeringWheelPressed) {
        FollowFinger();
    } else {
        SteeringWheelAngle = MoveTowards(SteeringWheelAngle, 0, SteeringWheelResetPosSpeed);
    }
    Node().SetLocalEulerAngles({0, 0, -SteeringWheelAngle});
    Input = GetSteeringWheelInput();
}

void UISteeringWheelController::OnDisable() {
    steeringWheelPressed = false;
    Input = 0;
}

// The centre is read each time, as the window may have been resized.
Vec2 UISteeringWheelController::TouchOffset() const {
    return steeringWheelTouchPos - Vec2(Node().Position());
}

void UISteeringWheelController::FollowFinger() {
    const Vec2 offset = TouchOffset();
    const float newAngle = AngleFromUp(offset);
    if (Length(offset) > SteeringWheelCenterDeadZoneRadius) {
        // AngleFromUp has no sign, so a clockwise turn makes it grow on the right half and shrink
        // on the left. Going from 40 to 30 on the left gives -10 * -1 = 10 degrees clockwise.
        const float turn = (newAngle - steeringWheelTempAngle) * (offset.x > 0 ? 1 : -1);
        SteeringWheelAngle =
            Clamp(SteeringWheelAngle + turn, -SteeringWheelMaximumSteerAngle, SteeringWheelMaximumSteerAngle);
    }
    // Updated inside the dead zone too, so that leaving it causes no jump.
    steeringWheelTempAngle = newAngle;
}

}  // namespace Ovyn
