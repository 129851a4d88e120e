/*
 * Turns touches on a pedal, a stick and a steering wheel into numbers. For the pedal and the wheel
 * the pointer callbacks only record the touch, and OnLateFrame works out the value, so it goes on
 * changing while a finger holds still or has left. The stick has no step per frame and takes its
 * value straight from the drag. Being disabled releases each of them, so no input stays behind
 * when a control is hidden.
 */
#include "game/vehicle/controls/DrivingControls.h"

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "game/vehicle/settings/TolvexCarSettings.h"

namespace Ovyn {

void TolvexCarUIController::OnCreate() {
    button = Node().Get<Button>();
    slider = Node().Get<Slider>();
}

void TolvexCarUIController::OnLateFrame() {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    // A control that cannot be used counts as released, even if the finger is still on it.
    if ((button && !button->IsInteractable()) || (slider && !slider->IsInteractable())) OnDisable();

    if (slider) {
        if (!pressing) slider->SetValue(0);
        input = pressing ? Clamp01(slider->Value()) : 0;
    } else {
        // A sensitivity of 5 fills the pedal in 0.2 s, and the gravity sets how fast it empties.
        input = Clamp01(input + Time::Delta() * (pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity));
    }
}

void TolvexCarUIController::OnDisable() {
    pressing = false;
    input = 0;
}

void TolvexCarUIJoystick::Describe(Description<TolvexCarUIJoystick>& type) {
    OVYN_FIELDS(type, backgroundSprite, handleSprite);
    OVYN_STATE(type, inputVector);
}

void TolvexCarUIJoystick::OnDrag(const PointerEvent& event) {
    const float radius = backgroundSprite ? backgroundSprite->Extent().x / 2 : 0;
    // On a background 200 wide, a touch 50 from its origin gives 0.5, and from 100 on the value
    // stays at length 1. A missing or flat background is skipped, which avoids a division by zero.
    if (radius > 0) Deflect(ClampLength(backgroundSprite->ScreenToLocal(event.Position) / radius, 1));
}

void TolvexCarUIJoystick::Deflect(const Vec2& value) {
    inputVector = value;
    if (backgroundSprite && handleSprite) handleSprite->SetPosition(value * (backgroundSprite->Extent().x / 2));
}

using SteeringWheel = TolvexCarUISteeringWheelController;

void SteeringWheel::Describe(Description<SteeringWheel>& type) {
    OVYN_FIELDS(type, steeringWheelMaximumsteerAngle, steeringWheelResetPosSpeed, steeringWheelCenterDeadZoneRadius);
    OVYN_STATE(type, input, steeringWheelAngle);
}

void SteeringWheel::OnCreate() {
    auto* events = Node().Get<PointerEvents>();
    isSetUp = events && Node().Get<Image>();
    if (!isSetUp) return;
    events->OnDown.Subscribe(*this, &SteeringWheel::Grab);
    events->OnDragged.Subscribe(*this, &SteeringWheel::Hold);
    events->OnDragEnded.Subscribe(*this, &SteeringWheel::Release);
    // A drag may end with both events; Release only clears a flag, so the second does nothing.
    events->OnUp.Subscribe(*this, &SteeringWheel::Release);
}

void SteeringWheel::OnDisable() {
    Release();
    input = 0;
}

void SteeringWheel::Grab(const PointerEvent& event) {
    steeringWheelPressed = true;
    Hold(event);
    // The first FollowTouch measures from here. Without it the wheel would jump by the angle
    // between this touch and the last one.
    steeringWheelTempAngle = TouchAngle();
}

void SteeringWheel::Hold(const PointerEvent& event) {
    touchFromCenter = event.Position - Vec2(Node().Position());
}

/// From straight up, to either side.
float SteeringWheel::TouchAngle() const {
    // Unsigned, 0 to 180 degrees, so FollowTouch has to find the side from the x of the touch.
    return Angle(kUp, Vec3(touchFromCenter, 0));
}

void SteeringWheel::OnLateFrame() {
    const bool isChosen =
        TolvexCarSettings::Instance().mobileController == TolvexCarSettings::MobileController::SteeringWheel;
    if (!isSetUp || !isChosen) return;
    if (!Node().Get<Group>()) return Node().SetActive(false);

    steeringWheelPressed ? FollowTouch() : SpringBack();
    Node().SetEulerAngles({0, 0, -steeringWheelAngle});
    input = GetSteeringWheelInput();
}

void SteeringWheel::FollowTouch() {
    const float steeringWheelNewAngle = TouchAngle();
    // The old angle is replaced even inside the dead zone, so the wheel does not jump when the
    // touch leaves it.
    const float change = steeringWheelNewAngle - std::exchange(steeringWheelTempAngle, steeringWheelNewAngle);
    if (Length(touchFromCenter) <= steeringWheelCenterDeadZoneRadius) return;

    // Turning clockwise, the angle grows on the right and shrinks on the left: 30 to 40 on the
    // right and 40 to 30 on the left both turn the wheel by 10.
    const float turned = steeringWheelAngle + (touchFromCenter.x > 0 ? change : -change);
    steeringWheelAngle = Clamp(turned, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
}

// With the default speed of 20 the wheel returns at 2000 degrees a second and snaps straight once
// it is within 20 degrees.
void SteeringWheel::SpringBack() {
    const bool isNearlyStraight = std::abs(steeringWheelAngle) < steeringWheelResetPosSpeed;
    const float step = steeringWheelResetPosSpeed * Time::Delta() * 100;
    steeringWheelAngle = isNearlyStraight ? 0 : MoveTowards(steeringWheelAngle, 0, step);
}

float SteeringWheel::GetSteeringWheelInput() const {
    // 90 of 270 degrees is 0.333, which is rounded to 0.33.
    return static_cast<float>(RoundToInt(RatioOrZero(steeringWheelAngle, steeringWheelMaximumsteerAngle) * 100)) / 100;
}

}  // namespace Ovyn
