/*
 * Checks that the longest frame is reported twice, once over all frames and once without those
 * behind a loading screen, and that each report starts a new count.
 */
#include "pilot/FrameStats.h"

#include <gtest/gtest.h>

namespace Ovyn {
namespace {

TEST(FrameStats, TheLongestFrameInPlayLeavesOutThoseBehindALoadingScreen) {
    FrameStats stats;
    stats.Add({.Seconds = 0.010, .StartsAt = 1});
    stats.Add({.Seconds = 0.400, .IsBehindLoadingScreen = true, .StartsAt = 2});
    stats.Add({.Seconds = 0.020, .StartsAt = 3});
    stats.Add({.Seconds = 0.015, .StartsAt = 4});
    const Json first = stats.Report({});
    EXPECT_DOUBLE_EQ(first["frame_max_ms"].AsDouble(), 400);
    EXPECT_DOUBLE_EQ(first["frame_max_in_play_ms"].AsDouble(), 20);
    EXPECT_DOUBLE_EQ(first["frame_max_in_play_at"].AsDouble(), 3);

    stats.Add({.Seconds = 0.500, .IsBehindLoadingScreen = true});
    // The 20 from the first report must be gone.
    EXPECT_DOUBLE_EQ(stats.Report({})["frame_max_in_play_ms"].AsDouble(), 0);
}

}  // namespace
}  // namespace Ovyn
