/*
 * Lets game code ask for on-screen buttons and axes by name, without knowing the objects behind
 * them. Buttons and surfaces enter a shared list when enabled and leave it when disabled, and the
 * queries search these lists. A surface follows one finger from press to release and hands its
 * events to `Follow`, which a joystick turns into a deflection and a pad into movement.
 */
#include "engine/ui/TouchControls.h"

#include "engine/ui/Canvas.h"

namespace Ovyn {
namespace {

// Plain pointers that own nothing; `OnDisable` must take them out before the object goes.
std::vector<const TouchButton*> buttons;
std::vector<const TouchSurface*> surfaces;

template <class Test>
bool AnyButton(std::string_view name, Test test) {
    return std::ranges::any_of(buttons,
                               [&](const TouchButton* button) { return button->Name == name && (button->*test)(); });
}

}  // namespace

bool TouchControls::IsHeld(std::string_view button) {
    return AnyButton(button, &TouchButton::IsPressed);
}

bool TouchControls::WasPressed(std::string_view button) {
    return AnyButton(button, &TouchButton::WasPressed);
}

bool TouchControls::WasReleased(std::string_view button) {
    return AnyButton(button, &TouchButton::WasReleased);
}

bool TouchControls::HasAxis(std::string_view axis) {
    return std::ranges::any_of(
        surfaces, [&](const TouchSurface* surface) { return surface->AxisX == axis || surface->AxisY == axis; });
}

// Surfaces that share an axis add up, so 0.8 and 0.7 give 1.5; with none it is 0.
float TouchControls::Axis(std::string_view axis) {
    float value = 0;
    for (const TouchSurface* surface : surfaces) {
        if (surface->AxisX == axis) value += surface->Value().x;
        if (surface->AxisY == axis) value += surface->Value().y;
    }
    return value;
}

void TouchButton::Describe(Description<TouchButton>& type) {
    type.Base<Control>();
    OVYN_FIELDS(type, Name);
    type.Property("IsHeld", &TouchButton::IsPressed);
}

void TouchButton::OnEnable() {
    buttons.push_back(this);
}

void TouchButton::OnDisable() {
    std::erase(buttons, this);
    // Read before the base class handles the disabling, so that a button that vanishes under a
    // finger still raises `OnReleased`.
    const bool wasHeld = IsPressed();
    Control::OnDisable();
    if (wasHeld) OnReleased.Raise();
}

void TouchButton::OnPointerDown(const PointerEvent& event) {
    const bool wasHeld = IsPressed();
    Control::OnPointerDown(event);
    // Just the step from free to held counts, not a further finger on a held button or a press
    // that `Control` did not take.
    if (wasHeld || !IsPressed()) return;
    pressFrame = Time::Frame();
    OnPressed.Raise();
}

void TouchButton::OnPointerUp(const PointerEvent& event) {
    const bool wasHeld = IsPressed();
    Control::OnPointerUp(event);
    if (!wasHeld || IsPressed()) return;
    releaseFrame = Time::Frame();
    OnReleased.Raise();
}

void TouchSurface::Describe(Description<TouchSurface>& type) {
    OVYN_FIELDS(type, AxisX, AxisY, Sensitivity);
    type.Property("Value", &TouchSurface::Value);
}

void TouchSurface::OnEnable() {
    surfaces.push_back(this);
}

void TouchSurface::OnDisable() {
    std::erase(surfaces, this);
    finger.reset();
    Rest();
}

void TouchSurface::OnPointerDown(const PointerEvent& event) {
    // Further fingers are ignored until the first one lifts.
    if (finger) return;
    finger = event.Finger;
    OnTouchDown.Raise();
    Follow(event);
}

void TouchSurface::OnDrag(const PointerEvent& event) {
    if (finger == event.Finger) Follow(event);
}

void TouchSurface::OnPointerUp(const PointerEvent& event) {
    if (finger != event.Finger) return;
    finger.reset();
    Rest();
    OnTouchUp.Raise();
}

void TouchJoystick::Describe(Description<TouchJoystick>& type) {
    type.Base<TouchSurface>();
    OVYN_FIELDS(type, Handle);
}

void TouchJoystick::Follow(const PointerEvent& event) {
    const Frame& frame = Frame::Of(*this);
    const Rect rect = frame.LocalRect();
    if (rect.width <= 0) return;
    const Vec2 free(!AxisX.empty(), !AxisY.empty());  // with one axis it is a slider that springs back
    // Both axes are measured in half widths. On a joystick 200 wide, a finger 50 right of the
    // centre gives 0.5, and one 150 away is held to 1.
    Deflect(ClampLength(free * (frame.ScreenToLocal(event.Position) - rect.Center()) / (rect.width / 2), 1));
}

void TouchJoystick::Deflect(Vec2 fraction) {
    deflection = fraction;
    // Maps -1 to 1 onto anchors from 0 to 1, with rest at 0.5.
    if (Handle) Handle->SetAnchors(0.5f + fraction / 2.0f, 0.5f + fraction / 2.0f);
}

void TouchPad::Follow(const PointerEvent& event) {
    if (event.Delta == Vec2(0)) return;
    const Vec2 step = event.Delta / Canvas::Scale() * Sensitivity;
    // Adds to what `Value` still holds, while `OnMove` gets the new step alone. A delta of 30 at
    // scale 2 and sensitivity 0.5 is a step of 7.5.
    moved = Value() + step;
    moveFrame = Time::Frame();
    OnMove.Raise(step);
}

}  // namespace Ovyn
