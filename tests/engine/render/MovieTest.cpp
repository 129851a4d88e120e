/*
 * Plays a short movie, red then blue, and checks the screen, the game's clock and the task that
 * Play returns.
 */
#include "engine/render/Movie.h"

#include "support/PictureTest.h"
#include "support/TestMovie.h"

namespace Ovyn {
namespace {

using MovieTest = PictureTest;

TEST_F(MovieTest, AMovieTakesTheScreenForItsLengthWhileTheGameWaits) {
    AddContent("movies/Intro.ogv", RedThenBlue());
    const Task<> playing = Make<MoviePlayer>().Play("Intro.ogv");
    RunFor(0.2f);
    EXPECT_THAT(Vec3(Shoot().At(480, 270).ToVec4()), IsMostly(0));
    // The movie does not fill the width; the sides stay black.
    EXPECT_EQ(Shoot().At(100, 270), kBlack);
    RunFor(0.6f);
    EXPECT_THAT(Vec3(Shoot().At(480, 270).ToVec4()), IsMostly(2));
    // After 0.8 s of playing, game time has not moved.
    EXPECT_EQ(Time::Now(), 0);

    RunFor(0.3f);
    EXPECT_TRUE(playing.IsCompleted());
    EXPECT_GT(Time::Now(), 0);
}

TEST_F(MovieTest, OneThatCannotBeReadEndsAtOnce) {
    AddContent("movies/Cut.ogv", RedThenBlue().substr(0, 150));
    for (const std::string name : {"Cut.ogv", "Absent.ogv"}) {
        EXPECT_TRUE(Make<MoviePlayer>().Play(name).IsCompleted());
        EXPECT_TRUE(Logged(name));
        // A failed movie must leave time running, or the game would stay frozen.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
}  // namespace Ovyn
