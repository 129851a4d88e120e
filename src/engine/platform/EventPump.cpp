/*
 * Empties SDL's event queue into InputFeed and the current World, turning SDL's coordinates, keys
 * and sensor axes into the engine's on the way. BeginFrame first brings SDL's text input in line
 * with the game, then Dispatch sorts the events one by one. The left mouse button also acts as a
 * finger, so a mouse can do what a touch does.
 */
#include "engine/platform/EventPump.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

namespace Ovyn {
namespace {

// Outside the 0 to 65535 that TouchId gives, so the mouse never passes for a real finger.
constexpr int kMouseFinger = -1;

Key KeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.scancode) {
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        // The cast relies on Key having the numbers of SDL's scancodes.
        default: return static_cast<Key>(event.keysym.scancode);
    }
}

Vec2 MousePoint(int x, int y) {
    // SDL counts y down from the top, the engine up from the bottom: at a height of 720, 20
    // becomes 700.
    return Vec2(x, Screen::Height() - y);
}

Vec2 TouchPoint(const SDL_TouchFingerEvent& event) {
    // SDL gives a touch as shares of the window, from 0 to 1. At a height of 720, a y of 0.25
    // becomes 540.
    return Vec2(event.x, 1 - event.y) * Vec2(Screen::Width(), Screen::Height());
}

int TouchId(const SDL_TouchFingerEvent& event) {
    return static_cast<int>(event.fingerId & 0xFFFF);
}

/// The sensor reports the push against gravity along the axes of the phone held upright; the game is held sideways.
Vec3 GravityOnScreen(const SDL_SensorEvent& event) {
    // Any orientation but flipped landscape, an unknown one included, counts as plain landscape.
    const float turn = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1.0f : 1.0f;
    // The result is in units of g and points with gravity: a reading of (9.80665, 0, 0) in plain
    // landscape gives a y of -1, down the screen.
    return Vec3(turn * event.data[1], -turn * event.data[0], -event.data[2]) / SDL_STANDARD_GRAVITY;
}

void FeedMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        InputFeed::MouseWheel(event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        InputFeed::MouseMove(MousePoint(event.motion.x, event.motion.y));
        InputFeed::FingerMove(kMouseFinger, MousePoint(event.motion.x, event.motion.y));
    } else if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        InputFeed::FingerDown(kMouseFinger, MousePoint(event.button.x, event.button.y));
    } else {
        InputFeed::FingerUp(kMouseFinger);
    }
}

void HandleWindowEvent(const SDL_WindowEvent& event, World& world) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.NotifyFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The key releases that follow may go to another window, which would leave keys held down
        // here.
        InputFeed::ReleaseAll();
        world.NotifyFocus(false);
    }
}

void Dispatch(const SDL_Event& event, World& world) {
    switch (event.type) {
        case SDL_QUIT: world.RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: world.NotifyPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: world.NotifyPause(false); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window, world); break;
        case SDL_KEYDOWN: InputFeed::KeyDown(KeyOf(event.key)); break;
        case SDL_KEYUP: InputFeed::KeyUp(KeyOf(event.key)); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: FeedMouse(event); break;
        case SDL_FINGERDOWN: InputFeed::FingerDown(TouchId(event.tfinger), TouchPoint(event.tfinger)); break;
        case SDL_FINGERMOTION: InputFeed::FingerMove(TouchId(event.tfinger), TouchPoint(event.tfinger)); break;
        case SDL_FINGERUP: InputFeed::FingerUp(TouchId(event.tfinger)); break;
        case SDL_SENSORUPDATE: InputFeed::Tilt(GravityOnScreen(event.sensor)); break;
        default: break;
    }
}

/// On a phone this also raises and lowers the keyboard.
void FollowTypingState() {
    // Acts only on a change, so SDL is not told to start or stop again each time.
    if (Input::IsTyping() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (Input::IsTyping()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

EventPump::EventPump() {
    // Without these two hints SDL may report a touch as a mouse event too, or a mouse as a touch.
    // FeedMouse already makes a finger of the mouse, so one press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window into focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Makes Android's back button arrive as a key, which KeyOf turns into Escape.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    // Takes the first accelerometer that opens; one that fails to open leaves the search going.
    for (int sensor = 0; sensor < SDL_NumSensors() && !accelerometer; ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL) accelerometer = SDL_SensorOpen(sensor);
    }
}

EventPump::~EventPump() {
    // Closed while the sensor subsystem is still up.
    if (accelerometer) SDL_SensorClose(accelerometer);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void EventPump::BeginFrame() {
    FollowTypingState();
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, World::Current());
}

}  // namespace Ovyn
