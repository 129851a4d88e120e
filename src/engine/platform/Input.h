#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Key.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Ovyn {

/// A finger on the screen. On a desktop the mouse is one while its left button is held.
struct Finger {
    int Id = 0;
    Vec2 Position{0};  ///< pixels from the bottom left
};

struct FingerEvent {
    enum class Phase { Down, Move, Up };

    Phase Kind = Phase::Down;
    int Id = 0;
    Vec2 Position{0};
};

/// A key that went down or repeats, as a text field sees it.
struct KeyStroke {
    Ovyn::Key Key = Key::None;
    bool Shift = false;
    bool Control = false;
};

/// Typed text, or a key that may edit it.
using TypingEvent = std::variant<std::string, KeyStroke>;

/// What the player does, as it stands for the whole of one frame.
namespace Input {

/// Takes in what was fed since the last frame.
void BeginFrame(float seconds);
/// Forgets everything, as at the program's start.
void Reset();

/// While the player types into a field, no key is seen here: they all belong to the field.
bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

/// "Horizontal" and "Vertical" ease between -1 and 1 with W A S D or the arrows. "Mouse X" and "Mouse Y" are a
/// tenth of the pixels that the mouse moved in this frame, "Mouse ScrollWheel" a tenth of the wheel's notches.
/// Any other name reads 0.
float Axis(std::string_view name);

/// Gravity along the screen's right, up and outward axes, in g: x is positive with the right edge lowered.
Vec3 Tilt();

/// The fingers that are down, oldest first.
std::span<const Finger> Fingers();
/// What the fingers did since the last frame, in order.
std::span<const FingerEvent> FingerEvents();

/// The primary pointer: the mouse, or the first finger.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// Whether the pointer is a mouse, which points at things without pressing them.
bool PointerHovers();
/// Notches that the wheel was turned away from the player in this frame.
float WheelNotches();
/// For a list that the wheel has scrolled, so that it does not zoom a camera as well.
void UseUpWheel();

/// Gives the keyboard to a text field, or back to the game.
void SetTyping(bool typing);
bool IsTyping();
std::span<const TypingEvent> TypingEvents();

}  // namespace Input

/// Where input comes from: the event pump feeds the devices' events, a test or the pilot its own.
/// What is fed shows in `Input` from the next frame on.
namespace InputFeed {

/// A key that is already down repeats.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string text);
void FingerDown(int id, Vec2 position);
void FingerMove(int id, Vec2 position);
void FingerUp(int id);
void MouseMove(Vec2 position);
void MouseWheel(float notches);
void Tilt(Vec3 gravity);
/// Lifts every key and finger, whose release would otherwise be missed.
void ReleaseAll();

}  // namespace InputFeed
}  // namespace Ovyn
