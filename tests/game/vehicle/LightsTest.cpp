/*
 * Runs a spawned car and checks its lamps, projector beams, reverse trail and indicators against
 * the state that drives them. The tests take references to the lamps straight after Spawn, then
 * alternate between changing the car's fields or inputs and letting frames run before they read
 * the result. The projector setting sits in a shared settings instance and is therefore set before
 * the car exists.
 */
#include "engine/audio/SoundSource.h"
#include "engine/render/Light.h"
#include "engine/render/Trail.h"
#include "game/vehicle/CarTest.h"
#include "game/vehicle/lights/TolvexCarControllerLight.h"
#include "game/vehicle/settings/TolvexCarSettings.h"

namespace Ovyn {
namespace {

using Lights = CarTest;

TEST_F(Lights, LampsCastBeamsWithTheSettingAndTheReverseLampDrawsATrail) {
    TolvexCarSettings::Instance().useLightProjectorForLightingEffect = true;
    Spawn();
    const SceneObject& headLamp = *car->Node().Find("HeadLightLeft");
    const Light& head = *headLamp.Get<Light>();
    const Projector& beam = *headLamp.GetInChildren<Projector>();
    const Projector& tailBeam = *car->Node().Find("BrakeLightLeft")->GetInChildren<Projector>();
    SceneObject& reverseLamp = *car->Node().Find("ReverseLight");
    const auto& trail = SceneObject::Create("Trail", &reverseLamp).Add<Trail>();
    // The trail was added after the lamp was spawned, so Init is called by hand for the lamp to
    // find it.
    reverseLamp.Get<TolvexCarControllerLight>()->Init();

    RunFor(0.5f);
    ASSERT_GT(head.Intensity, 0.5f);
    // The beam carries a fifth of the lamp's intensity: at intensity 1 its colour is 0.2 times the
    // lamp's.
    const Color glow = head.Color * (head.Intensity / 5);
    EXPECT_THAT(beam.Material->Color.ToVec4(), IsNear(glow.ToVec4(), 1e-4f));
    EXPECT_EQ(beam.FarClip, 10);
    EXPECT_EQ(beam.FieldOfView, 40);
    EXPECT_LT(Angle(beam.Node().LocalRotation(), Quat()), 0.01f);
    EXPECT_LT(Angle(tailBeam.Node().LocalRotation(), Euler(20, 0, 0)), 0.01f);
    EXPECT_NE(beam.Material, tailBeam.Material);

    car->highBeamHeadLightsOn = true;
    RunFrames(2);
    EXPECT_NEAR(beam.FarClip, 20, 1e-4f);
    // High beam doubles the reach from 10 to 20 and narrows the cone from 40 to about 36.67
    // degrees.
    EXPECT_NEAR(beam.FieldOfView, 40 - 10.0f / 3, 1e-4f);
    headLamp.Get<Light>()->SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(beam.IsEnabled());

    EXPECT_FALSE(trail.Emitting);
    // Holding the brake brings the car into reverse, where direction becomes -1 and the trail may
    // start.
    DriveUntil({.brakeInput = 1}, [&] { return car->direction == -1; });
    Drive({.brakeInput = 1}, 0.5f);
    EXPECT_TRUE(trail.Emitting);
    EXPECT_EQ(trail.StartColor, reverseLamp.Get<Light>()->Color);
    Drive({.throttleInput = 1}, 0.5f);
    EXPECT_FALSE(trail.Emitting);
}

TEST_F(Lights, IndicatorsBlinkOnTheirSideWithATickAtTheStartOfEachFlash) {
    Spawn();
    const Light& right = *car->Node().Find("IndicatorRearRight")->Get<Light>();
    const Light& left = *car->Node().Find("IndicatorRearLeft")->Get<Light>();
    const SoundSource& tick = *car->Node().Find("All Audio Sources/Indicator Sound AudioSource")->Get<SoundSource>();
    car->indicatorsOn = TolvexCarControllerV::IndicatorsOn::Right;
    car->indicatorTimer = 0;

    RunFrames(1);
    EXPECT_TRUE(tick.IsPlaying());
    const struct {
        float seconds;
        bool isLit;
    } phases[] = {{0.25f, true}, {0.5f, false}, {0.5f, true}};
    for (const auto [seconds, isLit] : phases) {
        RunFor(seconds);
        EXPECT_EQ(right.Intensity > 0.5f, isLit) << car->indicatorTimer;
        EXPECT_EQ(left.Intensity, 0);
        if (!isLit) EXPECT_FALSE(tick.IsPlaying());
    }
    // More than a second has passed, so a value below 1 shows that the timer has wrapped.
    EXPECT_LT(car->indicatorTimer, 1);

    car->indicatorsOn = TolvexCarControllerV::IndicatorsOn::Off;
    RunFrames(1);
    EXPECT_EQ(right.Intensity, 0);
    EXPECT_EQ(car->indicatorTimer, 0);
}

}  // namespace
}  // namespace Ovyn
