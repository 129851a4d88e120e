#pragma once

#include <optional>

struct _SDL_Sensor;

namespace Ovyn {

/// What happened to the window and the application since the last pump.
struct WindowEvents {
    bool QuitRequested = false;
    bool Resized = false;
    std::optional<bool> Focused;
    std::optional<bool> Paused;
};

/// Carries the system's events into `InputFeed`. Create it after the window.
class EventPump {
public:
    EventPump();
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Once a frame, before `Input::BeginFrame`.
    WindowEvents Pump();

private:
    _SDL_Sensor* accelerometer = nullptr;
};

}  // namespace Ovyn
