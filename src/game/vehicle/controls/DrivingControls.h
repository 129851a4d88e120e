#pragma once

#include "engine/ui/Pointer.h"

// On-screen controls that turn touches into a value of their own. They write into no car: an input reader polls them.
namespace Ovyn {

class Button;
class Frame;
class Slider;

/// A pedal: its value rises while it is held and falls when it is let go. Beside a slider it is the slider's value.
class TolvexCarUIController : public Component, public PressListener {
public:
    float input = 0;
    bool pressing = false;

    static void Describe(Description<TolvexCarUIController>& type) { OVYN_STATE(type, input, pressing); }

    void OnPointerDown(const PointerEvent&) override { OnPress(true); }
    void OnPointerUp(const PointerEvent&) override { OnPress(false); }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnPress(bool isPressed) { pressing = isPressed; }

    Ref<Button> button;
    Ref<Slider> slider;
};

/// A stick whose value stays within the unit circle.
class TolvexCarUIJoystick : public Component, public PressListener, public DragListener {
public:
    Ref<Frame> backgroundSprite;
    Ref<Frame> handleSprite;

    static void Describe(Description<TolvexCarUIJoystick>& type);

    float inputHorizontal() const { return inputVector.x; }
    float inputVertical() const { return inputVector.y; }

    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Deflect(Vec2()); }

private:
    void OnDisable() override { Deflect(Vec2()); }
    void Deflect(const Vec2& value);

    Vec2 inputVector;
};

/// A wheel that is turned by dragging round its centre, and springs back. It needs an image, a group and pointer
/// events on its object, and works only while the settings choose the steering wheel. Angles are degrees, clockwise.
class TolvexCarUISteeringWheelController : public Component {
public:
    float steeringWheelMaximumsteerAngle = 270;
    float steeringWheelResetPosSpeed = 20;
    float steeringWheelCenterDeadZoneRadius = 5;  ///< pixels
    float input = 0;

    static void Describe(Description<TolvexCarUISteeringWheelController>& type);

    /// -1..1, in hundredths.
    float GetSteeringWheelInput() const;
    bool IsPressed() const { return steeringWheelPressed; }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Grab(const PointerEvent& event);
    void Hold(const PointerEvent& event);
    void Release() { steeringWheelPressed = false; }
    float TouchAngle() const;
    void FollowTouch();
    void SpringBack();

    bool isSetUp = false;
    bool steeringWheelPressed = false;
    float steeringWheelAngle = 0;
    float steeringWheelTempAngle = 0;  // of the touch, in the frame before
    Vec2 touchFromCenter;
};

}  // namespace Ovyn
