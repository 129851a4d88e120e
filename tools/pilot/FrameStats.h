#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/Json.h"

namespace Ovyn {

/// What the frames since the last report took.
class FrameStats {
public:
    struct Frame {
        double Seconds = 0;
        double DrawSeconds = 0;
        int DrawCalls = 0;
        int Triangles = 0;
        bool IsBehindLoadingScreen = false;  ///< which shows before the frame or after it
        double StartsAt = 0;                 ///< game seconds
    };

    /// Totals since the game started.
    struct Traffic {
        std::uint64_t BytesDown = 0;
        std::uint64_t BytesUp = 0;
    };

    void Add(const Frame& frame) { frames.push_back(frame); }
    /// Starts the count afresh.
    Json Report(const Traffic& traffic);

private:
    std::vector<Frame> frames;
    Traffic reported;
};

}  // namespace Ovyn
