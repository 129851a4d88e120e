#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Control.h"

namespace Ovyn {

/// The on-screen controls, read by name. One that is missing or hidden reads as at rest.
namespace TouchControls {

bool IsHeld(std::string_view button);
/// In this frame.
bool WasPressed(std::string_view button);
bool WasReleased(std::string_view button);
/// Whether an enabled joystick or pad has that axis.
bool HasAxis(std::string_view axis);
float Axis(std::string_view axis);

}  // namespace TouchControls

/// A button that counts for as long as it is held.
class TouchButton : public Control {
public:
    std::string Name;
    Event<> OnPressed;
    Event<> OnReleased;

    static void Describe(Description<TouchButton>& type);

    bool WasPressed() const { return pressFrame == Time::Frame(); }
    bool WasReleased() const { return releaseFrame == Time::Frame(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    int pressFrame = -1;
    int releaseFrame = -1;
};

/// A surface on which one finger at a time works two named axes. Either name may be empty.
class TouchSurface : public Component, public PressListener, public DragListener {
public:
    std::string AxisX;
    std::string AxisY;
    float Sensitivity = 1;
    Event<> OnTouchDown;
    Event<> OnTouchUp;

    static void Describe(Description<TouchSurface>& type);

    virtual Vec2 Value() const = 0;
    bool IsTouched() const { return finger.has_value(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    virtual void Follow(const PointerEvent& event) = 0;
    virtual void Rest() {}

private:
    std::optional<int> finger;
};

/// Its axes are where the finger is, from the centre: within the unit circle, times the sensitivity.
class TouchJoystick : public TouchSurface {
public:
    Ref<Frame> Handle;

    static void Describe(Description<TouchJoystick>& type);
    Vec2 Value() const override { return deflection * Sensitivity; }

private:
    void Follow(const PointerEvent& event) override;
    void Rest() override { Deflect(Vec2(0)); }
    void Deflect(Vec2 fraction);

    Vec2 deflection;
};

/// Its axes are how far the finger moved in this frame: in canvas units, times the sensitivity.
class TouchPad : public TouchSurface {
public:
    /// With each step of that movement.
    Event<Vec2> OnMove;

    Vec2 Value() const override { return moveFrame == Time::Frame() ? moved : Vec2(0); }

private:
    void Follow(const PointerEvent& event) override;

    Vec2 moved;
    int moveFrame = -1;
};

}  // namespace Ovyn
