#include "game/app/FramePacer.h"

#include <thread>

namespace Ovyn {

float FramePacer::WaitForNextFrame() {
    using Seconds = std::chrono::duration<float>;
    // A frame that ran late is not made up for by a burst of short ones.
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(kFrameSeconds)), Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(frameStart, now)).count();
}

}  // namespace Ovyn
