// How the game's cars feel. These hold the content to its figures: docs/vehicles.md tells what to turn.
#include "engine/core/Random.h"
#include "game/vehicle/CarTest.h"
#include "game/vehicle/tools/TolvexCarCheckUp.h"

namespace Ovyn {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Handling : public CarTest {
protected:
    struct Drift {
        float Seconds = 0;  // between 25° and 55°
        // Starts at infinity so that the first frame's speed replaces it.
        float Slowest = kInfinity;
        float Straightening = 0;  // s
    };

    /// A tug of the handbrake at 70 km/h, six seconds of throttle and lock, and hands off.
    Drift TryDrift() {
        Drift drift;
        Reach(70);
        Drive({.steerInput = 1, .handbrakeInput = 1}, 0.5f);
        Drive({.throttleInput = 1, .steerInput = 1}, 6, [&] {
            // Adds frame lengths rather than counting frames, so the figure means the same at 30
            // and 60 frames a second.
            if (car->driftingNow && SlideAngle() >= 25 && SlideAngle() <= 55) drift.Seconds += frame;
            drift.Slowest = std::min(drift.Slowest, car->speed);
        });
        float elapsed = 0;
        Drive({}, 3, [&] {
            elapsed += frame;
            // Overwritten for as long as the car still slides or turns, so it ends as the last
            // unsettled moment. A car that does not calm down reports about 3 s and fails the
            // limits of its callers.
            if (SlideAngle() > 3 || std::abs(car->rigid()->AngularVelocity().y) > 0.1f) drift.Straightening = elapsed;
        });
        return drift;
    }
};

class HandlingAtFrameRate : public Handling, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Set before Spawn, so the car lives at the tested rate from its first frame.
        frame = 1.0f / static_cast<float>(GetParam());
        Spawn();
    }
};

INSTANTIATE_TEST_SUITE_P(Sedan, HandlingAtFrameRate, testing::Values(30, 60));

TEST_P(HandlingAtFrameRate, StandsStillThenAcceleratesBrakesAndReverses) {
    // Lets the car settle on its springs before its parked position is taken.
    RunFor(1, frame);
    const Vec3 parked = car->Node().Position();
    Drive({}, 3, [&] { ASSERT_THAT(car->Node().Position(), IsNear(parked, 1e-3f)); });

    const float toHundred = Reach(100);
    EXPECT_THAT(toHundred, AllOf(Ge(6), Le(10)));
    EXPECT_GE(car->currentGear, 2);

    const Vec3 brakingPoint = car->Node().Position();
    DriveUntil({.brakeInput = 1}, [&] { return car->speed < 1; });
    EXPECT_LT(Distance(brakingPoint, car->Node().Position()), 60);

    // From standstill the same brake input drives the car backwards. The throttle then has to stop
    // that motion before it can move the car forward, hence the four seconds.
    Drive({.brakeInput = 1}, 3);
    EXPECT_LT(car->LocalVelocity().z, -3);
    Drive({.throttleInput = 1}, 4);
    EXPECT_GT(car->LocalVelocity().z, 1);

    Spawn();
    EXPECT_LT(Reach(100, 1), toHundred - 0.5f);
}

TEST_P(HandlingAtFrameRate, HoldsADriftAndStraightensWhenLetGo) {
    const Drift drift = TryDrift();
    EXPECT_GE(drift.Seconds, 4);
    EXPECT_GT(drift.Slowest, 40);
    EXPECT_LT(drift.Straightening, 2);
}

TEST_P(HandlingAtFrameRate, GripsInAGentleTurnAndALaneChange) {
    Reach(60);
    Drive({.throttleInput = 0.25f, .steerInput = 0.2f}, 4, [&] { ASSERT_FALSE(car->driftingNow); });
    // The car must really turn; one that ploughed straight on would also show no drift.
    EXPECT_GT(car->rigid()->AngularVelocity().y, 0.15f);

    // A fresh car starts the lane change without the turn left over from the part above.
    Spawn();
    Reach(150);
    // A fatal assertion in a lambda leaves just the lambda, so the drive goes on and a bad swerve
    // may be reported for many frames.
    const auto staysComposed = [&] { ASSERT_TRUE(SlideAngle() < 20 && Tilt() < 8) << SlideAngle() << " " << Tilt(); };
    Drive({.throttleInput = 1, .steerInput = 1}, 0.5f, staysComposed);
    Drive({.throttleInput = 1, .steerInput = -1}, 0.5f, staysComposed);
    Drive({.throttleInput = 1}, 2, staysComposed);
    EXPECT_LT(SlideAngle(), 1);
}

class HandlingOfEachCar : public Handling, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Catalogue, HandlingOfEachCar, testing::ValuesIn(kCarIds),
                         [](const auto& each) { return each.param; });

TEST_P(HandlingOfEachCar, IsSoundlySetUpAndDrifts) {
    Spawn(GetParam());
    EXPECT_THAT(TolvexCarCheckUp::IncorrectConfiguration(*car), testing::IsEmpty());
    const Drift drift = TryDrift();
    // The limits are wider than the sedan's 4 s and 2 s, as the whole catalogue has to meet them.
    EXPECT_GE(drift.Seconds, 3);
    EXPECT_LT(drift.Straightening, 2.5f);
}

TEST_P(HandlingOfEachCar, StaysUprightAndCalmAtTheEndsOfTheGaragesSliders) {
    // Shares of the default radius, front and rear, and of the default travel; metres that each wheel is moved out.
    const struct {
        float front, rear, travel, out;
    } setups[] = {{0.8f, 0.8f, 0.7f, -0.07f},  {0.8f, 0.8f, 1.65f, 0.07f}, {1.4f, 1.4f, 0.7f, 0.07f},
                  {1.4f, 1.4f, 1.65f, -0.07f}, {0.8f, 1.4f, 0.7f, 0},      {1.4f, 0.8f, 0.7f, 0}};
    for (const auto [front, rear, travel, out] : setups) {
        SCOPED_TRACE(fmt::format("front {}, rear {}, travel {}, out {}", front, rear, travel, out));
        Spawn(GetParam());
        for (const TolvexCarControllerWheelCollider* wheel : car->allWheelColliders()) {
            // Steering wheels count as the front axle, so a car is told apart by that flag and not
            // by wheel position.
            wheel->wheelCollider().Radius *= wheel->canSteer ? front : rear;
            wheel->wheelCollider().SuspensionDistance *= travel;
            const Vec3 hub = wheel->Node().LocalPosition();
            // The sign of x makes "out" point away from the middle on both sides: with 0.07, a hub
            // at -0.8 goes to -0.87 and one at 0.8 to 0.87.
            wheel->Node().SetLocalPosition(hub + kRight * (Sign(hub.x) * out));
        }
        Drive({.handbrakeInput = 1}, 3);
        // Both speeds are summed under one small limit, so neither creeping nor trembling on the
        // springs passes.
        EXPECT_LT(Length(car->rigid()->Velocity()) + Length(car->rigid()->AngularVelocity()), 0.01f);
        const TolvexCarControllerWheelCollider& wheel = *car->FrontLeftWheelCollider;
        // The ground is at height 0, so a hub one radius above it means that the tyre neither
        // sinks in nor hovers.
        EXPECT_NEAR(wheel.wheelPosition.y, wheel.wheelCollider().Radius, 0.01f);

        EXPECT_LT(Reach(60), 20);
        float worstTilt = 0;
        // Swinging from side to side loads the springs in alternation, and the worst tilt is kept
        // across the three swings.
        for (const float steer : {1.0f, -1.0f, 1.0f}) {
            Drive({.throttleInput = 1, .steerInput = steer}, 1.2f, [&] { worstTilt = std::max(worstTilt, Tilt()); });
        }
        EXPECT_LT(worstTilt, 15);
    }
}

TEST_F(Handling, TenMinutesOfRandomInputsLeaveEveryNumberFinite) {
    frame = 1.0f / 25;
    Spawn();
    // The fixed seed repeats the same drive on each run, so a failure can be reproduced.
    RandomStream dice(7);
    // Goes up to 1.2, past the full input of 1, so that out-of-range values are tried as well.
    const auto sometimes = [&](float chance) { return dice.Value() < chance ? dice.Range(0.5f, 1.2f) : 0; };
    for (int second = 0; second < 600; ++second) {
        if (sometimes(0.05f) > 0) car->ShiftGearDown();
        // Braced initialisers are evaluated from left to right, which keeps the order of the dice,
        // and so the drive, the same.
        Drive({sometimes(0.7f), sometimes(0.2f), dice.Range(-1.2f, 1.2f), 0, sometimes(0.15f), sometimes(0.2f)}, 1);
        // A NaN or an infinity in one term carries into the sum, so a single check covers these
        // values.
        const float sum = car->engineRPM + car->clutchInput + car->steerInput + car->NoS + car->speed +
                          car->RearLeftWheelCollider->totalSlip + car->FrontLeftWheelCollider->wheelCollider().Rpm();
        ASSERT_TRUE(std::isfinite(sum) && IsFinite(car->Node().Position()) && IsFinite(car->Node().Rotation()));
        ASSERT_NEAR(car->Node().Position().y, 0, 0.2f) << second;
    }
}

}  // namespace
}  // namespace Ovyn
