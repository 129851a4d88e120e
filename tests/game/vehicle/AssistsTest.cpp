/*
 * Checks the arithmetic behind the driving aids and the wheels with fixed numbers, without a
 * scene, a car or a frame. Tables pair inputs with results and cover both signs, since a law that
 * holds for one direction can easily fail for the other. The remaining checks aim at limits, where
 * a result has to be clamped or stay finite.
 */
#include "game/vehicle/controller/Assists.h"

#include <gmock/gmock.h>

#include "game/vehicle/wheels/WheelLaws.h"

namespace Ovyn {
namespace {

TEST(Assists, SlipNarrowsTheSteeringAndThenTakesItOver) {
    const struct {
        // Up to a slip of 1 the steering is held within 1 - |slip|: at 0.4, full lock becomes 0.6,
        // while 0.2 passes unchanged. Beyond 1 the excess steers by itself with the sign of the
        // slip: 1.3 gives 0.3 even against full opposite lock, and 2.5 is capped at 1.
        float steer, slip, limited;
    } cases[] = {{1, 0.4f, 0.6f},  {-1, 0.4f, -0.6f}, {0.2f, -0.4f, 0.2f},
                 {-1, 1.3f, 0.3f}, {1, -1.3f, -0.3f}, {0, 2.5f, 1}};
    for (auto [steer, slip, limited] : cases) EXPECT_NEAR(Assists::LimitSteering(steer, slip), limited, 1e-6f) << slip;
}

TEST(Assists, DegenerateGeometryStaysFinite) {
    // A suspension of no length would mean a division by zero, and has to count as full travel.
    EXPECT_EQ(Assists::SuspensionTravel(-0.3f, 0.3f, 0), 1);
    for (float heading = 0; heading < 360; heading += 0.7f) {
        const Quat turn = Euler(0, heading, 0);
        EXPECT_NEAR(Assists::SlideAngle(turn * kRight * 13.0f, turn * kForward, kUp), -kPi / 2, 1e-2f) << heading;
    }
}

TEST(Assists, CounterSteeredWheelsGiveUpGripWithTheYawRate) {
    // With opposite signs the yaw rate times the strength comes off: 1 - 2 * 0.1 = 0.8. The next
    // case would give 1 - 2, which is held at 0, and matching signs keep full grip.
    EXPECT_FLOAT_EQ(Assists::TractionFactor(0.3f, -10, 2, 0.1f), 0.8f);
    EXPECT_FLOAT_EQ(Assists::TractionFactor(0.3f, -10, -2, 1), 0);
    EXPECT_FLOAT_EQ(Assists::TractionFactor(0.3f, 10, 2, 0.1f), 1);
}

TEST(WheelLaws, TheInnerWheelSteersMore) {
    const struct {
        float input;
        bool isLeft;
        float angle;
    } cases[] = {{1, false, 46.1f}, {1, true, 36.8f}, {-1, true, -46.1f}, {-1, false, -36.8f}, {0, true, 0}};
    for (auto [input, isLeft, angle] : cases) EXPECT_NEAR(WheelLaws::AckermannAngle(input, 40, isLeft), angle, 0.05f);
}

TEST(WheelLaws, TractionControlCutsTwiceAndNeverReverses) {
    const struct {
        // Half strength at a slip of 1 halves the torque twice, from 1000 to 250. Greater slip, or
        // wheels that turn against the torque, leave 0 and not a torque of the other sign.
        float torque, slip, rpm, left;
    } cases[] = {{1000, 1, 200, 250}, {-1000, -1, -200, -250}, {1000, 3, 200, 0}, {1000, 1, -200, 0}};
    for (auto [torque, slip, rpm, left] : cases) {
        EXPECT_FLOAT_EQ(WheelLaws::TractionControlled(torque, slip, rpm, 0.5f), left) << torque << " " << slip;
    }
}

TEST(WheelLaws, SlidingAndWheelspinLowerTheGripWithinItsBounds) {
    const FrictionCurve original{0.4f, 1, 0.8f, 0.75f, 1};
    const float loss = WheelLaws::DriftLoss(-4, 0.14f);
    EXPECT_FLOAT_EQ(loss, 0.3f);
    EXPECT_FLOAT_EQ(WheelLaws::DriftLoss(0, -1), 0);

    // The loss of 0.3 takes the peak from 1 to 0.7. The same peak going forward stops at that
    // curve's own lower bound of 0.75.
    const FrictionCurve sideways = WheelLaws::DriftSideways(original, original, loss, {0.65f, 1});
    EXPECT_FLOAT_EQ(sideways.ExtremumValue, 0.7f);
    EXPECT_FLOAT_EQ(sideways.AsymptoteValue, 0.65f);
    const FrictionCurve forward = WheelLaws::DriftForward(original, original, loss, {0.75f, 1});
    EXPECT_FLOAT_EQ(forward.ExtremumValue, 0.75f);
    EXPECT_FLOAT_EQ(forward.AsymptoteValue, 0.9f);
}

}  // namespace
}  // namespace Ovyn
