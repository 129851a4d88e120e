/*
 * Gathers per-frame costs and sums them up as JSON. A report takes the whole batch of frames,
 * leaves the list empty and remembers the traffic totals, so the next one covers just what came
 * after. Memory and object count are read at the moment of the report.
 */
#include "pilot/FrameStats.h"

#include <unistd.h>

#include <fstream>

#include "engine/scene/Scene.h"
#include "game/app/FramePacer.h"

namespace Ovyn {
namespace {

double ResidentMib() {
    double totalPages = 0, residentPages = 0;
    // The first two fields of statm are total and resident pages; the total is read just to get
    // past it.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

}  // namespace

Json FrameStats::Report(const Traffic& traffic) {
    std::vector<Frame> taken = std::exchange(frames, {});
    const Traffic before = std::exchange(reported, traffic);
    // One zero frame keeps the indexing below valid when nothing ran.
    if (taken.empty()) taken.emplace_back();
    // Ascending, which the p99 and the maximum rely on: of 200 frames index 198 is taken, and of
    // 100 or fewer the last.
    std::ranges::sort(taken, {}, &Frame::Seconds);

    const auto mean = [&](auto Frame::* figure) {
        double sum = 0;
        for (const Frame& frame : taken) sum += frame.*figure;
        return sum / taken.size();
    };
    const double frameSeconds = mean(&Frame::Seconds);
    // Stays null when every frame was behind the loading screen, and both in-play figures are then
    // 0.
    const Frame* longestInPlay = nullptr;
    for (const Frame& frame : taken) {
        if (!frame.IsBehindLoadingScreen && (!longestInPlay || frame.Seconds >= longestInPlay->Seconds))
            longestInPlay = &frame;
    }
    const double gameSeconds = taken.size() * FramePacer::kFrameSeconds;
    return Json::Map{
        {"fps", Rounded(1 / frameSeconds)},
        {"frame_p99_ms", Rounded(1000 * taken[taken.size() * 99 / 100].Seconds)},
        {"frame_max_ms", Rounded(1000 * taken.back().Seconds)},
        {"frame_max_in_play_ms", Rounded(longestInPlay ? 1000 * longestInPlay->Seconds : 0)},
        {"frame_max_in_play_at", Rounded(longestInPlay ? longestInPlay->StartsAt : 0)},
        {"game_ms", Rounded(1000 * (frameSeconds - mean(&Frame::DrawSeconds)))},
        {"times_real_time", Rounded(FramePacer::kFrameSeconds / frameSeconds)},
        {"draw_calls", std::lround(mean(&Frame::DrawCalls))},
        {"triangles", std::lround(mean(&Frame::Triangles))},
        {"rss_mib", Rounded(ResidentMib())},
        {"objects", Scenes::Objects(Inactive::Include).size()},
        {"net_down_bytes_per_s", std::lround((traffic.BytesDown - before.BytesDown) / gameSeconds)},
        {"net_up_bytes_per_s", std::lround((traffic.BytesUp - before.BytesUp) / gameSeconds)},
    };
}

}  // namespace Ovyn
