/*
 * Holds the input in two halves of one shared `state`. The `InputFeed` functions write to the fed
 * half whenever an event arrives, and `Input::BeginFrame` carries it over to the half that the
 * `Input` queries read. So the answers stay the same through a frame, however many events come in
 * meanwhile. Nothing here takes a lock, so feeding and reading must not run at the same time on
 * different threads.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace Ovyn {
namespace {

constexpr float kKeyAxisSpeed = 3;       // per second
constexpr float kMouseAxisScale = 0.1f;  // per pixel or notch

/// What is so now.
struct Devices {
    std::set<Key> keys;
    std::vector<Finger> fingers;
    Vec2 pointer{0};
    // Set by a mouse move and cleared when a first finger lands somewhere other than the pointer.
    bool hovers = false;
    Vec3 tilt{0};
};

/// What happened during one frame.
struct Changes {
    // A key tapped between two frames is in both `pressed` and `released`, though it is never seen
    // as held.
    std::set<Key> pressed;
    std::set<Key> released;
    std::vector<FingerEvent> fingerEvents;
    std::vector<TypingEvent> typingEvents;
    Vec2 mouseMotion{0};
    float wheel = 0;
    bool pointerPressed = false;
    bool pointerReleased = false;
};

struct State {
    Devices fedDevices;
    Changes fedChanges;
    Devices devices;
    Changes changes;
    Vec2 keyAxes{0};
    bool typing = false;
    bool keysBelongToField = false;  ///< fixed for a frame, so that the key which ends the typing stays the field's
};

State state;

/// Eases toward the held direction, and starts from 0 when the direction is reversed.
float EaseKeyAxis(float value, bool negative, bool positive, float seconds) {
    const float target = static_cast<float>(positive) - static_cast<float>(negative);
    if (target * value < 0) value = 0;
    const float step = kKeyAxisSpeed * seconds;
    return value + std::clamp(target - value, -step, step);
}

bool EitherHeld(Key first, Key second) {
    return Input::IsHeld(first) || Input::IsHeld(second);
}

// Gives the end iterator when no such finger is down.
auto FindFedFinger(int id) {
    return std::ranges::find(state.fedDevices.fingers, id, &Finger::Id);
}

}  // namespace

void Input::BeginFrame(float seconds) {
    // What is held is copied, because it lasts until it is released; what happened is moved out
    // and leaves an empty record, so that each change shows in one frame only.
    state.devices = state.fedDevices;
    state.changes = std::exchange(state.fedChanges, {});
    // This must come before the axes, which ask `IsHeld`: while a field has the keyboard they see
    // no key and ease back to 0.
    state.keysBelongToField = state.typing;
    Vec2& axes = state.keyAxes;
    axes.x = EaseKeyAxis(axes.x, EitherHeld(Key::A, Key::Left), EitherHeld(Key::D, Key::Right), seconds);
    axes.y = EaseKeyAxis(axes.y, EitherHeld(Key::S, Key::Down), EitherHeld(Key::W, Key::Up), seconds);
}

// Drops the fed half as well, so events that were waiting for the next frame are lost.
void Input::Reset() {
    state = {};
}

bool Input::IsHeld(Key key) {
    return !state.keysBelongToField && state.devices.keys.contains(key);
}

bool Input::WasPressed(Key key) {
    return !state.keysBelongToField && state.changes.pressed.contains(key);
}

bool Input::WasReleased(Key key) {
    return !state.keysBelongToField && state.changes.released.contains(key);
}

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return state.keyAxes.x;
    if (name == "Vertical") return state.keyAxes.y;
    if (name == "Mouse X") return state.changes.mouseMotion.x * kMouseAxisScale;
    if (name == "Mouse Y") return state.changes.mouseMotion.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return state.changes.wheel * kMouseAxisScale;
    return 0;
}

Vec3 Input::Tilt() {
    return state.devices.tilt;
}

// The span points into `state`, so it must not be kept past the next `BeginFrame` or `Reset`.
std::span<const Finger> Input::Fingers() {
    return state.devices.fingers;
}

std::span<const FingerEvent> Input::FingerEvents() {
    return state.changes.fingerEvents;
}

Vec2 Input::PointerPosition() {
    return state.devices.pointer;
}

bool Input::IsPointerHeld() {
    return !state.devices.fingers.empty();
}

bool Input::WasPointerPressed() {
    return state.changes.pointerPressed;
}

bool Input::WasPointerReleased() {
    return state.changes.pointerReleased;
}

bool Input::PointerHovers() {
    return state.devices.hovers;
}

float Input::WheelNotches() {
    return state.changes.wheel;
}

// Clears this frame's wheel only. Whoever asked earlier in the frame has already seen the notches;
// `Axis` and `WheelNotches` read 0 from here on.
void Input::UseUpWheel() {
    state.changes.wheel = 0;
}

// `IsTyping` changes at once, but the keys change hands at the next `BeginFrame`.
void Input::SetTyping(bool typing) {
    state.typing = typing;
}

bool Input::IsTyping() {
    return state.typing;
}

// These are recorded and readable whether or not a field has the keyboard.
std::span<const TypingEvent> Input::TypingEvents() {
    return state.changes.typingEvents;
}

void InputFeed::KeyDown(Key key) {
    std::set<Key>& keys = state.fedDevices.keys;
    // A repeat finds the key already in the set and is no new press, but the stroke below is still
    // recorded, so that holding a key repeats in a text field.
    if (keys.insert(key).second) state.fedChanges.pressed.insert(key);
    state.fedChanges.typingEvents.emplace_back(
        KeyStroke{.Key = key,
                  .Shift = keys.contains(Key::LeftShift) || keys.contains(Key::RightShift),
                  .Control = keys.contains(Key::LeftControl) || keys.contains(Key::RightControl)});
}

void InputFeed::KeyUp(Key key) {
    // The release of a key that was not down, such as one already lifted by `ReleaseAll`, leaves
    // no trace.
    if (state.fedDevices.keys.erase(key) > 0) state.fedChanges.released.insert(key);
}

void InputFeed::Text(std::string text) {
    state.fedChanges.typingEvents.emplace_back(std::move(text));
}

void InputFeed::FingerDown(int id, Vec2 position) {
    // An id that is still down is lifted first, so that no id stands in the list twice.
    FingerUp(id);
    Devices& devices = state.fedDevices;
    if (devices.fingers.empty()) {
        // A press exactly where the pointer already was is taken for the mouse's own button, and
        // hovering goes on. A finger that lands elsewhere ends it.
        devices.hovers = devices.hovers && devices.pointer == position;
        devices.pointer = position;
        state.fedChanges.pointerPressed = true;
    }
    devices.fingers.push_back({id, position});
    state.fedChanges.fingerEvents.push_back({FingerEvent::Phase::Down, id, position});
}

void InputFeed::FingerMove(int id, Vec2 position) {
    Devices& devices = state.fedDevices;
    const auto finger = FindFedFinger(id);
    if (finger == devices.fingers.end()) return;
    finger->Position = position;
    // The pointer follows the oldest finger; the others only leave events.
    if (finger == devices.fingers.begin()) devices.pointer = position;
    state.fedChanges.fingerEvents.push_back({FingerEvent::Phase::Move, id, position});
}

void InputFeed::FingerUp(int id) {
    std::vector<Finger>& fingers = state.fedDevices.fingers;
    const auto finger = FindFedFinger(id);
    if (finger == fingers.end()) return;
    // The event takes the last known position, so it is recorded before the finger is erased.
    state.fedChanges.fingerEvents.push_back({FingerEvent::Phase::Up, id, finger->Position});
    if (finger == fingers.begin()) state.fedChanges.pointerReleased = true;
    fingers.erase(finger);
}

void InputFeed::MouseMove(Vec2 position) {
    Devices& devices = state.fedDevices;
    // Motion counts only from one mouse position to the next. After a touch has ended the
    // hovering, the first move just places the pointer, so the jump from the finger to the mouse
    // is not read as motion. A move from x 100 to 120 adds 20, which `Axis` gives as 2.
    if (devices.hovers) state.fedChanges.mouseMotion += position - devices.pointer;
    devices.pointer = position;
    devices.hovers = true;
}

void InputFeed::MouseWheel(float notches) {
    state.fedChanges.wheel += notches;
}

void InputFeed::Tilt(Vec3 gravity) {
    state.fedDevices.tilt = gravity;
}

// Goes through `KeyUp` and `FingerUp`, so the releases show in the next frame like real ones. Both
// take their entry out of the list, which ends the loops. The youngest finger goes first and the
// pointer's own finger last.
void InputFeed::ReleaseAll() {
    Devices& devices = state.fedDevices;
    while (!devices.keys.empty()) KeyUp(*devices.keys.begin());
    while (!devices.fingers.empty()) FingerUp(devices.fingers.back().Id);
}

}  // namespace Ovyn
