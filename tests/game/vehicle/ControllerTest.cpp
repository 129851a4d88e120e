/*
 * Drives whole cars through their input records and checks the controller's engine, gears,
 * nitrous, heat, sounds and drift reporting. Most tests spawn a resting car, hold inputs for a
 * time or until a state is reached, and then read the controller's public fields. Times are often
 * checked on both sides of a limit, just before and just after it. Other tests spoil or leave out
 * parts, settings and content, where getting through the frames without a crash is itself much of
 * the check. Scoring and Owner stand in for the game mode and the network player that CarTest
 * strips from the copies.
 */
#include "engine/audio/SoundSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/CarTest.h"
#include "game/vehicle/controller/DriftFeed.h"
#include "game/vehicle/settings/TolvexCarSettings.h"

namespace Ovyn {
namespace {

using Controller = CarTest;

// Counts the calls that the controller makes each frame. The flag and the speed read by the test
// live in DriftFeed, where the controller writes them.
struct Scoring : Component, DriftFeed {
    int slidingFrames = 0;
    int grippingFrames = 0;

    void StartDrfit() override { ++slidingFrames; }
    void StopDrift() override { ++grippingFrames; }
};

// Tells the controller whether this machine drives the car and where the scoring is. Clearing
// isLocal is how the test lets the driver get out.
struct Owner : Component, NetworkedCar {
    bool isLocal = true;

    bool IsDrivenHere() const override { return isLocal; }
    Component* FindDriftManager() const override { return Scenes::FindFirst<Scoring>(); }
};

TEST_F(Controller, FeedsTheDriftScoreOfTheLocalCarOnlyAndEndsTheSlideWhenItStops) {
    const auto& scoring = Make<Scoring>();
    // Placed without Spawn's second of rest, so that the owner is attached before the test runs
    // its first frame.
    car = Place("Player-Cars/Sedan", kStart).Get<TolvexCarControllerV>();
    auto& owner = car->Node().Add<Owner>();
    car->MyCarController = owner;

    Reach(70);
    // Hard acceleration in a straight line must not count as a slide, yet the scoring already
    // hears from the car.
    EXPECT_EQ(scoring.slidingFrames, 0);
    EXPECT_GT(scoring.grippingFrames, 0);
    Drive({.steerInput = 1, .handbrakeInput = 1}, 1.2f);
    EXPECT_TRUE(scoring.isDriftingTemp);
    EXPECT_EQ(scoring.speed, car->speed);

    // The driver gets out mid-slide: the scoring hears once that the slide has ended, and then nothing.
    const int counted = scoring.slidingFrames;
    const int gripping = scoring.grippingFrames;
    EXPECT_GT(counted, 0);
    owner.isLocal = false;
    Drive({.steerInput = 1, .handbrakeInput = 1}, 0.5f);
    EXPECT_EQ(scoring.slidingFrames, counted);
    // Exactly one more call ends the slide, although the same inputs are held for half a second
    // and the car may go on sliding.
    EXPECT_EQ(scoring.grippingFrames, gripping + 1);
    EXPECT_FALSE(scoring.isDriftingTemp);

    // Another scoring or owner is followed from the next frame, and hears the same when the car goes.
    auto& next = Make<Scoring>();
    // Both links change together, and the new owner is local by default. The former scoring has
    // already been told of its end, so its counts must stay as they were.
    car->manager = next;
    car->MyCarController = car->Node().Add<Owner>();
    Drive({.steerInput = 1, .handbrakeInput = 1}, 0.5f);
    EXPECT_GT(next.slidingFrames, 0);
    EXPECT_TRUE(next.isDriftingTemp);
    EXPECT_EQ(scoring.slidingFrames, counted);
    EXPECT_EQ(scoring.grippingFrames, gripping + 1);

    const int nextGripping = next.grippingFrames;
    car->Node().DestroyNow();
    // The car runs no further frame, so this last call has to come from its destruction. Otherwise
    // the scoring would keep counting a slide of a car that is gone.
    EXPECT_EQ(next.grippingFrames, nextGripping + 1);
    EXPECT_FALSE(next.isDriftingTemp);
}

TEST_F(Controller, ShiftsByHandOnlyWhileItObeysItsInputs) {
    Spawn();
    car->automaticGear = false;
    const auto after = [&](void (TolvexCarControllerV::*shift)()) {
        (*car.*shift)();
        // Leaves time for the shift to finish before the gear is read.
        RunFor(0.3f);
        return std::pair(car->currentGear, car->direction);
    };
    // Reverse has no index of its own: it is gear 0 with direction -1. The next two shifts up
    // therefore lead to gear 0 forward and then to gear 1.
    EXPECT_EQ(after(&TolvexCarControllerV::ShiftGearDown), std::pair(0, -1));
    EXPECT_EQ(after(&TolvexCarControllerV::ShiftGearUp), std::pair(0, 1));
    EXPECT_EQ(after(&TolvexCarControllerV::ShiftGearUp), std::pair(1, 1));
    car->externalController = true;
    EXPECT_EQ(after(&TolvexCarControllerV::ShiftGearUp), std::pair(1, 1));
}

TEST_F(Controller, RestsOnItsHandbrakeWithoutControlAndStartsAfterASecond) {
    Spawn();
    car->canControl = false;
    // The throttle is held down on purpose, to show that it does not reach a car without control.
    Drive({.throttleInput = 1}, 1);
    EXPECT_EQ(car->handbrakeInput, 1);
    EXPECT_LT(car->speed, 0.1f);

    // The same method stops a running engine and starts a stopped one, so its second call below is
    // the start.
    car->KillOrStartEngine();
    RunFor(2);
    EXPECT_LT(car->engineRPM, 50);
    EXPECT_EQ(car->engineSoundIdle->Pitch, 0);
    car->KillOrStartEngine();
    // The engine has to catch about a second after the call: not yet at 0.9, but running at 1.1.
    RunFor(0.9f);
    EXPECT_FALSE(car->engineRunning);
    RunFor(0.2f);
    EXPECT_TRUE(car->engineRunning);
}

TEST_F(Controller, SurvivesNonsenseFromPeersAndContent) {
    // Bad gear numbers, emptied or zeroed tuning, missing parts and missing clips, as a peer or a
    // content file might bring them. The last case changes the shared settings and not the car, so
    // no other case runs after it.
    const std::function<void(TolvexCarControllerV&)> cases[] = {
        [](auto& each) { each.currentGear = 99; },
        [](auto& each) { each.currentGear = -5; },
        [](auto& each) { each.ChangeGear(40); },
        [](auto& each) { each.gears.clear(), each.totalGears = -1; },
        [](auto& each) { each.gears.assign(1, {}), each.orgSteerAngle = each.brakeTorque = each.maxEngineRPM = 0; },
        [](auto& each) { each.FrontLeftWheelCollider->wheelCollider().SuspensionDistance = 0; },
        [](auto& each) { each.RearLeftWheelCollider->Node().DestroyNow(), each.COM->DestroyNow(); },
        [](auto& each) { each.useTurbo = true, TolvexCarSettings::Instance().blowoutClip.clear(); },
    };
    for (const auto& spoil : cases) {
        Spawn();
        // Applied after the car has run for a second, so the damage meets a finished car and
        // cannot be repaired by its setup.
        spoil(*car);
        Drive({.throttleInput = 1, .steerInput = 0.5f, .boostInput = 1}, 1);
        Drive({.brakeInput = 1}, 1);
        // One NaN or infinity among the terms makes the whole sum non-finite, so a single check
        // covers them all.
        const float sum = car->speed + car->engineRPM + car->clutchInput + car->steerInput + car->brakeSound->Volume;
        // The pointer difference is the index of the case, since a lambda has no name to print.
        EXPECT_TRUE(std::isfinite(sum)) << &spoil - cases;
    }
    EXPECT_TRUE(Logged("Gear can not be 0! Recreating gears..."));
}

TEST_F(Controller, RunsBareAndWithoutItsSettings) {
    // Has to be in place before anything asks for the settings. The file parses but holds nothing
    // usable.
    AddContent("catalogues/TolvexCar_Settings.json", "{\"nonsense\": 1}");
    // A controller with no body and no wheels, followed by one with a body and a single wheel that
    // is not assigned to it. Both have to run without failing.
    Build(R"({"TolvexCarControllerV": {}})");
    Build(
        R"({"RigidBody": {}, "TolvexCarControllerV": {}, "children": {"Wheel": {"TolvexCarControllerWheelCollider": {}}}})");
    RunFor(0.2f);
    EXPECT_TRUE(Logged("TolvexCar_Settings"));
    EXPECT_EQ(TolvexCarSettings::Instance().selectedBehaviorType(), nullptr);
}

TEST_F(Controller, EveryCompanionCopesWithWhatItLacks) {
    // Without any ground frictions the wheels have nothing to look their surface up in. They still
    // have to end up with one particle entry, as checked last.
    AddContent("catalogues/TolvexCarGroundMaterials.json", R"({"frictions": []})");
    TolvexCarSettings::Instance().useLightProjectorForLightingEffect = true;
    TolvexCarSettings::Instance().projector = nullptr;
    TolvexCarSettings::Instance().exhaustFlameClips.clear();
    const char* documents[] = {
        R"({"TolvexCarControllerLight": {}, "TolvexCarControllerExhaust": {}, "TolvexCarDetachablePart": {}})",
        R"({"Light": {}, "MeshRenderer": {}, "TolvexCarControllerLight":
            {"useEmissionTexture": true, "emission": [{"lightRenderer": ".", "materialIndex": 7}]}})",
        R"({"ParticleEmitter": {}, "TolvexCarControllerExhaust": {"previewFlames": true}})",
        R"({"ParticleEmitter": {}, "TolvexCarControllerExhaust": {"previewFlames": true, "flame": "."}})",
        R"({"TolvexCarSuspensionArm": {}, "TolvexCarSuspensionBumper": {}, "TolvexCarShadowRotConst": {}})",
        R"({"TolvexCarCharacterController": {}, "TolvexCarMirror": {}, "TolvexCarFOVForCinematicCamera": {}})",
        R"({"TolvexCarTruckTrailer": {}, "TolvexCarCrashHammer": {}, "TolvexAiCarController": {}})",
        R"({"TolvexCarUIJoystick": {}, "TolvexCarUISteeringWheelController": {}, "TolvexCarUseless": {}})",
    };
    Spawn();
    for (const char* document : documents) {
        Build(document);
        // Each document is built twice, once on its own and once below the driven car, because a
        // component that finds a car above it takes other paths than one that finds none.
        Build(document).SetParent(&car->Node(), false);
    }
    Reach(50);
    // Speed, steering and the handbrake together bring the added parts, the wheels and their
    // effects into use.
    Drive({.throttleInput = 1, .steerInput = 1, .handbrakeInput = 1}, 1);
    EXPECT_TRUE(Logged("Configurable Joint not found for Test!"));
    EXPECT_EQ(car->RearLeftWheelCollider->allWheelParticles.size(), 1u);
}

TEST_F(Controller, ASteeringWheelModelReturnsToItsRestPose) {
    car = Place("Player-Cars/Sedan", kStart).Get<TolvexCarControllerV>();
    // Set before the car runs, so that the model's rest pose is the identity and the angles below
    // are measured from it.
    car->SteeringWheel->SetLocalRotation(Quat());
    Drive({.steerInput = 0.2f}, 0.5f);
    // A fifth of full steering turns the model by 48 degrees. Letting go has to undo the turn
    // completely, without error adding up over the frames.
    EXPECT_NEAR(Angle(car->SteeringWheel->LocalRotation(), Quat()), 48, 0.5f);
    Drive({}, 0.5f);
    EXPECT_NEAR(Angle(car->SteeringWheel->LocalRotation(), Quat()), 0, 0.1f);
}

TEST_F(Controller, APresetHoldsTheTuningToItsRanges) {
    auto& bare = Make<TolvexCarControllerV>();
    bare.antiRollFrontHorizontal = 500;
    bare.antiRollRearHorizontal = 2500;
    const BehaviorType preset;
    // Raises the front value from 500 to the lower limit of 1000, while the rear 2500 already lies
    // in range and is kept.
    TolvexCarControllerCore::SetBehavior(bare, &preset);
    EXPECT_EQ(bare.gearShiftingDelay, 0.15f);
    EXPECT_EQ(bare.antiRollFrontHorizontal, 1000);
    EXPECT_EQ(bare.antiRollRearHorizontal, 2500);
    EXPECT_EQ(bare.highspeedsteerAngle, 20);
    EXPECT_FALSE(bare.ABS);
}

TEST_F(Controller, SwitchingEspOffReleasesItsBrakes) {
    Spawn();
    car->ESP = true;
    Reach(70);
    // Turns hard with the handbrake on until the stability control steps in and brakes by itself.
    DriveUntil({.steerInput = 1, .handbrakeInput = 1}, [&] { return car->ESPAct; });
    car->ESP = false;
    Drive({}, 0.1f);
    EXPECT_FALSE(car->ESPAct);
    // Neither brake is pressed any more, so a torque left on this wheel would be one that the
    // stability control had failed to take back.
    EXPECT_EQ(car->RearLeftWheelCollider->wheelCollider().BrakeTorque, 0);
}

TEST_F(Controller, NitrousRefillsAfterAPauseAndAnEmptyTankStopsTheEngine) {
    Spawn();
    Reach(95);
    Drive({.throttleInput = 1, .boostInput = 1}, 0.4f);
    // 0.4 seconds of boost cost about 10 of the 100.
    EXPECT_NEAR(car->NoS, 90, 1);
    // Just short of the pause before refilling, so the level must not have moved yet. The two
    // seconds that follow have to bring it back to exactly 100.
    Drive({}, 2.9f);
    EXPECT_NEAR(car->NoS, 90, 1);
    Drive({}, 2);
    EXPECT_EQ(car->NoS, 100);

    car->useFuelConsumption = true;
    // So little that it burns up within the half second. The throttle is held throughout, yet must
    // read 0 once the engine has stopped.
    car->fuelTank = 0.001f;
    Drive({.throttleInput = 1}, 0.5f);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_EQ(car->throttleInput, 0);
}

TEST_F(Controller, NitrousDoublesTheTorqueOnlyWhileItIsBurnt) {
    const struct {
        float nitrous, throttle, boost;
        // Only the first row burns. Each of the others falls short in one value: too little in the
        // tank, too little throttle, or the button not pressed far enough.
        bool isBurnt;
    } cases[] = {{50, 1, 1, true}, {5, 1, 1, false}, {50, 0.78f, 1, false}, {50, 1, 0.5f, false}};
    for (const auto [nitrous, throttle, boost, isBurnt] : cases) {
        Spawn();
        Reach(60);
        const WheelCollider& wheel = car->RearLeftWheelCollider->wheelCollider();
        Drive({.throttleInput = throttle}, 0.1f);
        // Measured at the same throttle on the same car, so that the ratio below shows the nitrous
        // alone. The boost then lasts only two frames, before the revs can change the torque much.
        const float plain = wheel.MotorTorque;
        car->NoS = nitrous;
        car->NoSRegenerateTime = 0;  // as just after boosting, so that nothing refills
        Drive({.throttleInput = throttle, .boostInput = boost}, 2 * frame);
        EXPECT_NEAR(wheel.MotorTorque / plain, isBurnt ? 2 : 1, 0.1f) << nitrous << " " << throttle << " " << boost;
        // The tank has to drain exactly when the torque doubles. Draining without a gain, or a
        // gain for free, fails here.
        EXPECT_EQ(car->NoS < nitrous, isBurnt) << nitrous << " " << throttle << " " << boost;
    }
}

TEST_F(Controller, TheReversingBeeperSoundsOnlyInReverseWithTheEngineRunning) {
    // The driver backs up and gets out: the car goes back into first gear by itself.
    Spawn();
    // With the automatic gearbox, holding the brake of a standing car engages reverse and drives
    // it backwards.
    DriveUntil({.brakeInput = 1}, [&] { return car->direction == -1 && car->speed > 3; });
    EXPECT_TRUE(car->reversingSound->IsPlaying());
    car->canControl = false;
    Drive({}, 1);
    EXPECT_EQ(car->direction, 1);
    EXPECT_FALSE(car->reversingSound->IsPlaying());

    // With a gearbox worked by hand the car stays in reverse when its engine stops.
    Spawn();
    car->automaticGear = false;
    car->ShiftGearDown();
    // With the manual gearbox it is the throttle that drives the car backwards once reverse is
    // engaged.
    DriveUntil({.throttleInput = 1}, [&] { return car->speed > 3; });
    EXPECT_TRUE(car->reversingSound->IsPlaying());
    car->KillEngine();
    Drive({}, 0.2f);
    // The gear has not changed, so the silence below can only come from the stopped engine.
    EXPECT_EQ(car->direction, -1);
    EXPECT_FALSE(car->reversingSound->IsPlaying());
    EXPECT_EQ(car->reversingSound->Volume, 0);
}

TEST_F(Controller, TheEngineWarmsWithTheRevsSettlesAtTheWaterAndDrivesTheSameHot) {
    // Beside a car that does not heat, one that is as hot as it gets drives the same.
    Spawn();
    auto& cold = *Place("Player-Cars/Sedan", kStart + kRight * 8.0f).Get<TolvexCarControllerV>();
    // Gives the second car the second of rest that Spawn gave the first.
    RunFor(1);
    car->useEngineHeat = true;
    car->engineHeatRate = 1000;
    // Drive and Reach feed only the inherited car, so this one gets its throttle by hand, right
    // before Reach starts the other.
    cold.inputs = {.throttleInput = 1};
    Reach(100);
    // The enormous rate runs the heat straight to its upper limit, where it has to stop without
    // stalling the engine.
    EXPECT_EQ(car->engineHeat, 120);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_NEAR(car->speed, cold.speed, 0.5f);

    // Ten times the rates: the revs give rpm / 1000 a second, 1 always goes, and 10 more above the water's 90.
    car->engineHeatRate = car->engineCoolRate = 10;
    car->engineHeat = 70;
    // At 3000 rpm, for instance, the heat gains 3 - 1 = 2 a second below 90 and loses 11 - 3 = 8
    // above it, before the tenfold rates. It therefore climbs from 70 and then hovers around 90.
    Drive({.throttleInput = 1}, 6);
    // Each starts at the opposite end of the heat's range, so that the first frame replaces both.
    float lowest = 120;
    float highest = 15;
    Drive({.throttleInput = 1}, 3, [&] {
        lowest = std::min(lowest, car->engineHeat);
        highest = std::max(highest, car->engineHeat);
    });
    EXPECT_GT(lowest, 89.6f);
    EXPECT_LT(highest, 90.4f);

    car->KillOrStartEngine();
    // With the revs at 0, only the steady loss is left: 1 a second, or 2 over the two seconds
    // measured next.
    DriveUntil({.brakeInput = 1}, [&] { return car->engineRPM == 0 && car->speed < 0.1f; });
    const float stopped = car->engineHeat;
    Drive({}, 2);
    EXPECT_NEAR(car->engineHeat, stopped - 2, 0.01f);
    // One second would take it to 14.5, so it has to be stopped at the floor of 15.
    car->engineHeat = 15.5f;
    Drive({}, 1);
    EXPECT_EQ(car->engineHeat, 15);
}

TEST_F(Controller, LayersItsEngineSoundsByTheRevsAndTheThrottle) {
    Spawn();
    std::vector<std::string> names;
    for (const SceneObject* source : car->Node().Find("All Audio Sources")->Children()) names.push_back(source->Name);
    const std::vector<std::string> made = {"Engine Sound High AudioSource",
                                           "Engine Sound Medium AudioSource",
                                           "Engine Sound Low AudioSource",
                                           "Engine Sound High Off AudioSource",
                                           "Engine Sound Medium Off AudioSource",
                                           "Engine Sound Low Off AudioSource",
                                           "Engine Sound Idle AudioSource",
                                           "Reverse Sound AudioSource",
                                           "Wind Sound AudioSource",
                                           "Brake Sound AudioSource",
                                           "NOS Sound AudioSource",
                                           "NOS Blow"};
    // Has to stop the test, since the range below would otherwise run past the end of a shorter
    // list. Further sources may follow these, but the order of the first twelve is fixed.
    ASSERT_GE(names.size(), made.size());
    EXPECT_EQ(std::vector(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(made.size())), made);
    // The sounds for a released throttle are muffled by a low-pass filter, while their twins on
    // the throttle have none.
    EXPECT_EQ(car->engineSoundMedOff->LowPassCutoff, 3000);
    EXPECT_EQ(car->engineSoundMed->LowPassCutoff, 0);

    // Late in a gear the high layer sounds on the throttle, and its off twin takes over when the throttle is let go.
    DriveUntil({.throttleInput = 1}, [&] { return car->engineRPM > 0.8f * car->maxEngineRPM; });
    // The high layer is silent up to half of the maximum revs and grows from there: at 0.8 of them
    // it reaches 2 * 0.8 - 1 = 0.6 of the full volume. The throttle then divides this between the
    // layer and its off twin.
    const auto high = [&] { return car->maxEngineSoundVolume * Clamp01(2 * car->engineRPM / car->maxEngineRPM - 1); };
    EXPECT_NEAR(car->engineSoundHigh->Volume, high() * car->throttleInput, 1e-3f);
    EXPECT_NEAR(car->engineSoundHighOff->Volume, high() * (1 - car->throttleInput), 1e-3f);
    EXPECT_GT(car->engineSoundHigh->Volume, 0.3f);
    EXPECT_NEAR(car->engineSoundHigh->Pitch,
                Lerp(car->minEngineSoundPitch, car->maxEngineSoundPitch, car->engineRPM / car->maxEngineRPM), 1e-3f);
    Drive({}, 0.3f);
    EXPECT_EQ(car->engineSoundHigh->Volume, 0);
    EXPECT_NEAR(car->engineSoundHighOff->Volume, high(), 1e-3f);
}

TEST_F(Controller, GetsUpFromItsRoofAfterThreeSeconds) {
    Spawn();
    // Upside down and just above the ground, so that it drops onto its roof.
    car->Node().SetPose(kStart + kUp * 1.6f, Euler(0, 30, 180));
    RunFor(2.5f);
    EXPECT_GT(Tilt(), 90);
    // Covers the rest of the three-second wait and the time the car needs to turn over and settle
    // on its wheels.
    RunFor(4);
    EXPECT_LT(Tilt(), 2);
}

TEST_F(Controller, BuildsWheelCollidersThatFitTheModels) {
    auto& bare = Make<TolvexCarControllerV>();
    // Without models there is nothing to measure, so the call has to give up with a message.
    bare.CreateWheelColliders();
    EXPECT_TRUE(Logged("You haven't choosen your Wheel Models."));

    for (auto* slot : {&bare.FrontLeftWheelTransform, &bare.FrontRightWheelTransform, &bare.RearLeftWheelTransform,
                       &bare.RearRightWheelTransform}) {
        *slot = SceneObject::Create("Model", &bare.Node());
        (*slot)->Add<MeshRenderer>().Mesh =
            std::make_shared<Mesh>(MeshData{.Vertices = {{1, 0, 1}, {1.2f, 0.6f, 1.6f}}});
    }
    bare.ExtraRearWheelsTransform.resize(2);
    bare.CreateWheelColliders();
    // The two vertices span 0.2 by 0.6 by 0.6, so the radius is half of 0.6. The collider goes to
    // the middle of that box, (1.1, 0.3, 1.3), and not to the model's origin.
    EXPECT_FLOAT_EQ(bare.RearRightWheelCollider->wheelCollider().Radius, 0.3f);
    EXPECT_THAT(bare.RearRightWheelCollider->Node().Position(), IsNear(Vec3(1.1f, 0.3f, 1.3f), 1e-5f));
    // The two extra slots were never given a model, so no colliders may be made for them.
    EXPECT_THAT(bare.ExtraRearWheelsCollider, testing::IsEmpty());
}

}  // namespace
}  // namespace Ovyn
