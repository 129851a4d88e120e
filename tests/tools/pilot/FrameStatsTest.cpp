#include "pilot/FrameStats.h"

#include <gtest/gtest.h>

namespace Ovyn {
namespace {

TEST(FrameStats, TheLongestFrameInPlayLeavesOutThoseBehindALoadingScreen) {
    FrameStats stats;
    stats.Add({.Seconds = 0.010});
    stats.Add({.Seconds = 0.400, .IsBehindLoadingScreen = true});
    stats.Add({.Seconds = 0.020});
    const Json first = stats.Report({});
    EXPECT_DOUBLE_EQ(first["frame_max_ms"].AsDouble(), 400);
    EXPECT_DOUBLE_EQ(first["frame_max_in_play_ms"].AsDouble(), 20);

    stats.Add({.Seconds = 0.500, .IsBehindLoadingScreen = true});
    EXPECT_DOUBLE_EQ(stats.Report({})["frame_max_in_play_ms"].AsDouble(), 0);
}

}  // namespace
}  // namespace Ovyn
