/*
 * Holds the drivetrain formulas to worked figures without a scene or a car. The functions take
 * plain values and return plain values; the engine speed is the one state carried on, passed back
 * in at each step.
 */
#include "game/vehicle/controller/Drivetrain.h"

#include <gmock/gmock.h>

namespace Ovyn::Drivetrain {
namespace {

constexpr float kStep = 0.02f;

EngineSpeed Settled(const EngineLoad& load) {
    EngineSpeed speed;
    // 500 steps of 0.02 s are ten seconds, time enough for the revs to come to rest.
    for (int step = 0; step < 500; ++step) speed = NextEngineSpeed(speed, load, kStep);
    return speed;
}

TEST(Drivetrain, SpreadsGearsEvenlyUpToTheTopSpeed) {
    const float ratios[] = {4.35f, 2.5f, 1.66f, 1.23f, 1, 0.85f};
    const std::vector<Gear> gears = MakeGears(6, 240, 0.75f);
    ASSERT_EQ(gears.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(gears[i].maxRatio, ratios[i]);
        // A top speed of 240 over six gears gives 40 per gear, and the shift comes at 0.75 of
        // that: 30, 60 and so on up to 180.
        EXPECT_EQ(gears[i].maxSpeed, 40 * (i + 1));
        EXPECT_EQ(gears[i].targetSpeedForNextGear, 30 * (i + 1));
    }
    EXPECT_THAT(MakeGears(9, 240, 0.75f), testing::Each(testing::Field(&Gear::maxRatio, 0)));
    // A negative count must give an empty list and not become a huge size.
    EXPECT_THAT(MakeGears(-2, 240, 0.75f), testing::IsEmpty());
}

TEST(Drivetrain, TorquePeaksBetweenIdleAndRedline) {
    const Curve curve = MakeTorqueCurve(300, 5500, 1000, 7000);
    const struct {
        float rpm, torque;
    } cases[] = {{0, 150}, {1000, 150}, {5500, 300}, {7000, 200}, {7500, 200}};
    for (auto [rpm, torque] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(rpm), torque) << rpm;
}

TEST(Drivetrain, ImplausibleInertiaIsReplaced) {
    const struct {
        float authored, used;
    } cases[] = {{0.5f, 0.15f}, {0.01f, 0.02f}, {0.3f, 0.3f}};
    for (auto [authored, used] : cases) EXPECT_EQ(PlausibleInertia(authored), used);
}

TEST(Drivetrain, EngineFollowsTheThrottleWhenOpenAndTheWheelsWhenEngaged) {
    const struct {
        float fuel, throttle, clutch, rpm;
    } cases[] = {{1, 0, 1, 1000}, {1, 1, 1, 7500}, {1, 1, 0, 4000}, {1, 0, 0, 4000}, {0, 1, 1, 0}};
    for (auto [fuel, throttle, clutch, rpm] : cases) {
        const EngineLoad load{1000, 7000, 0.15f, fuel, throttle, clutch, 3000};
        EXPECT_NEAR(Settled(load).Smoothed, rpm, 2) << fuel << " " << throttle << " " << clutch;
    }
}

TEST(Drivetrain, LimiterLatchesUntilWellBelowTheRedline) {
    EXPECT_FALSE(CutsGas(false, true, 6900, 7000));
    EXPECT_TRUE(CutsGas(false, true, 7000, 7000));
    // Once cutting, the limiter holds at 6830 and lets go at 6820, which stops it from flickering
    // around 7000.
    EXPECT_TRUE(CutsGas(true, true, 6830, 7000));
    EXPECT_FALSE(CutsGas(true, true, 6820, 7000));
    EXPECT_FALSE(CutsGas(false, false, 7400, 7000));
}

TEST(Drivetrain, LaunchClutchClosesAsTheWheelsPickUp) {
    const Gear first{4.35f, 40, 30};
    EXPECT_FLOAT_EQ(LaunchClutch(0.25f, 0, first, 1), 0.25f);
    EXPECT_FLOAT_EQ(LaunchClutch(0.25f, 30, first, 1), 0);
    EXPECT_FLOAT_EQ(LaunchClutch(0.25f, 30, first, 0), 1);
    // A default gear has a target speed of zero, which must not spoil the result through a
    // division.
    EXPECT_FLOAT_EQ(LaunchClutch(0.25f, 0, Gear(), 1), 0.25f);
}

TEST(Drivetrain, SoundLayersCrossFadeWithTheRevs) {
    const struct {
        float share, low, medium, high;
    } cases[] = {{0.25f, 0.5f, 0.25f, 0}, {0.75f, 0.4375f, 0.625f, 0.5f}, {1, 0.25f, 0.5f, 1}};
    for (auto [share, low, medium, high] : cases) {
        EXPECT_THAT(EngineSoundLayers(share), testing::FieldsAre(low, medium, high)) << share;
    }
}

}  // namespace
}  // namespace Ovyn::Drivetrain
