#pragma once

#include "engine/scene/World.h"

struct _SDL_Sensor;  // NOLINT(bugprone-reserved-identifier): the library's own name for its sensor

namespace Ovyn {

/// Carries the devices' events into `InputFeed`, and tells the world when the window is closed, loses the focus or
/// goes into the background. It is the first system of a game that has a window.
class EventPump : public System {
public:
    EventPump();
    ~EventPump() override;
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    void BeginFrame() override;

private:
    _SDL_Sensor* accelerometer = nullptr;
};

}  // namespace Ovyn
