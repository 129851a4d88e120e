/*
 * Feeds raw key and finger events through InputFeed and checks what Input makes of them. Events
 * wait until BeginFrame takes them up, so a test feeds first, then begins a frame of a given
 * length in seconds, then asks. The state belongs to no object and outlives a test, so the fixture
 * resets it.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

namespace Ovyn {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { Input::Reset(); }
};

TEST_F(InputTest, AKeyTappedWithinOneFrameIsSeenForOneFrame) {
    InputFeed::KeyDown(Key::Space);
    InputFeed::KeyUp(Key::Space);
    EXPECT_FALSE(Input::WasPressed(Key::Space));
    Input::BeginFrame(0.1f);
    EXPECT_TRUE(Input::WasPressed(Key::Space));
    EXPECT_TRUE(Input::WasReleased(Key::Space));
    Input::BeginFrame(0.1f);
    EXPECT_FALSE(Input::WasPressed(Key::Space));
}

TEST_F(InputTest, KeyAxesEaseInAndTurnRoundAtOnce) {
    InputFeed::KeyDown(Key::D);
    Input::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 0.3f);
    Input::BeginFrame(1);
    // Easing runs at 3 a second: 0.1 s gave 0.3, and this second would reach 3.3 but stops at 1.
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 1);

    InputFeed::ReleaseAll();
    InputFeed::KeyDown(Key::Left);
    Input::BeginFrame(0.1f);
    // A turn starts again from zero; easing down from 1 would give 0.7 here.
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), -0.3f);
}

TEST_F(InputTest, TypingDoesNotDriveTheGame) {
    Input::SetTyping(true);
    for (const Key key : {Key::W, Key::Escape, Key::Return}) InputFeed::KeyDown(key);
    Input::BeginFrame(0.1f);
    Input::SetTyping(false);
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    EXPECT_FALSE(Input::WasPressed(Key::Return));
    EXPECT_EQ(Input::TypingEvents().size(), 3u);
}

TEST_F(InputTest, TheFirstFingerIsThePointer) {
    InputFeed::FingerDown(7, {10, 10});
    InputFeed::FingerDown(3, {50, 50});
    InputFeed::FingerMove(3, {60, 60});
    InputFeed::FingerUp(3);
    Input::BeginFrame(0.1f);
    EXPECT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    EXPECT_FALSE(Input::WasPointerReleased());
}

}  // namespace
}  // namespace Ovyn
