#pragma once

#include <chrono>

namespace Ovyn {

/// Holds the frames to 60 a second, which the drift score relies on: it counts frames.
class FramePacer {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Sleeps for what is left of the frame and answers how long it really took.
    float WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart = Clock::now();
    Clock::time_point due = frameStart;
};

}  // namespace Ovyn
