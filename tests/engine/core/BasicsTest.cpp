/*
 * Checks the small building blocks of the engine, such as rotations, curves, colours, text, random
 * numbers and events. The tests share no state and need no scene, so each can be read and changed
 * alone.
 */
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "support/Needed.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

TEST(Rotations, FollowTheLeftHandedConvention) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    // Roll turns right into up, and yaw then leaves up where it is. Yaw first would end at
    // -forward.
    EXPECT_THAT(Euler(0, 90, 90) * kRight, IsNear(kUp, 1e-5f)) << "roll comes before yaw";
    // Angles come back from 0 to 360, so -10 returns as 350.
    EXPECT_THAT(EulerAngles(Euler(-10, 200, 30)), IsNear(Vec3(350, 200, 30), 1e-3f));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, hence the wide tolerance.
    EXPECT_THAT(EulerAngles(Euler(90, 40, 0)), IsNear(Vec3(90, 40, 0), 0.1f));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4f);
}

TEST(Rotations, ReachEveryDirection) {
    // Straight up, straight down and straight back are where a cross product with up or forward
    // vanishes.
    for (const Vec3& to : {kRight, -kForward, kUp, -kUp, Normalized(Vec3(1, 2, -3))}) {
        EXPECT_THAT(LookRotation(to) * kForward, IsNear(to, 1e-5f));
        EXPECT_THAT(FromToRotation(kForward, to) * kForward, IsNear(to, 1e-5f));
    }
}

TEST(Curve, PassesThroughItsKeysAndIsLevelBeyond) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    const std::pair<float, float> cases[] = {{0, 10}, {1.5f, 12.5f}, {3, 20}, {9, 20}};
    for (const auto [time, value] : cases) EXPECT_NEAR(line.Evaluate(time), value, 1e-4f);
}

TEST(Color, SurvivesHexAndHsv) {
    const Color color = Needed(Color::FromHex("#FF8020C0"));
    EXPECT_EQ(color.ToHex(), "FF8020C0");
    const Vec3 hsv = color.ToHsv();
    // HSV carries no alpha, so C0 comes back as FF.
    EXPECT_EQ(Color::FromHsv(hsv.x, hsv.y, hsv.z).ToHex(), "FF8020FF");
    for (const char* bad : {"", "12345", "GG0000", "-10000"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

TEST(Utf8, CountsCharactersAndReplacesMalformedBytes) {
    EXPECT_EQ(Utf8::Length("aب€😀"), 4);
    EXPECT_EQ(Utf8::Substring("aب€😀", 1, 9), "ب€😀");
    // Each stray byte gets its own replacement. The literal is split because "\xAFa" would be read
    // as one longer escape.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"
                           "a\xE2\x82"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
}

TEST(Strings, FillLeavesOtherBracesAndDoesNotRescan) {
    EXPECT_EQ(Fill("{1} {0} {2} {x}", 7, "{0}"), "{0} 7 {2} {x}");
}

TEST(Random, ASeedRepeatsAndTheEndIsNeverDrawn) {
    RandomStream first(5), second(5);
    std::set<int> drawn;
    // insert returns the element, so one expression records the draw and compares both streams.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(*drawn.insert(first.Range(-1, 2)).first, second.Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
}

TEST(Event, HandlersMayChangeTheListWhileItIsRaised) {
    Event<int> event;
    Object first, second, late;
    std::string calls;
    event.Subscribe(first, [&](int) {
        calls += 'a';
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        event.Subscribe(late, [&](int value) { calls += std::to_string(value); });
    });
    event.Subscribe(second, [&](int) { calls += 'b'; });
    event.Raise(1);
    event.Raise(2);
    // The first raise calls neither the handler just removed nor the one just added; the second
    // reaches only the late one.
    EXPECT_EQ(calls, "a2");
}

}  // namespace
}  // namespace Ovyn
