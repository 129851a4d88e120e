/*
 * Records a drive with a recorder attached to the car and plays it back, checking where the car
 * ends up, who controls it and what is logged. The recorder is a component on the car's own node,
 * and its carController must be set before use.
 */
#include "game/vehicle/CarTest.h"
#include "game/vehicle/tools/TolvexCarRecorder.h"

namespace Ovyn {
namespace {

class Recording : public CarTest {
protected:
    void SetUp() override {
        Spawn();
        recorder = car->Node().Add<TolvexCarRecorder>();
        recorder->carController = car;
    }

    // The first Record call starts the recording and the second ends it. The inputs are then
    // cleared so the car is not left accelerating.
    void RecordADrive() {
        recorder->Record();
        Drive({.throttleInput = 1}, 2);
        Drive({.throttleInput = 1, .steerInput = 0.7f}, 2);
        recorder->Record();
        car->inputs = {};
    }

    Ref<TolvexCarRecorder> recorder;
};

TEST_F(Recording, ReplaysToWhereTheDriveEndedAndHandsTheCarBack) {
    RecordADrive();
    const Vec3 end = car->Node().Position();
    EXPECT_TRUE(Logged("Record saved!"));
    EXPECT_EQ(recorder->recorded->recordName, "0_Sedan");
    // Four seconds of driving give about 200 entries, or 50 per second.
    EXPECT_NEAR(recorder->recorded->inputs.size(), 200, 1);

    recorder->Play();
    EXPECT_THAT(car->Node().Position(), IsNear(kStart, 0.1f));
    EXPECT_TRUE(car->externalController);
    ASSERT_TRUE(RunUntil([&] { return recorder->mode == TolvexCarRecorder::Mode::Neutral; }, 4.1f));
    EXPECT_THAT(car->Node().Position(), IsNear(end, 1));
    EXPECT_FALSE(car->externalController);
}

TEST_F(Recording, CanStartDuringAReplay) {
    RecordADrive();
    recorder->Play();
    RunFor(0.5f);
    // Still 200 entries below: none of the interrupted replay may leak into the new recording.
    RecordADrive();
    EXPECT_EQ(recorder->recorded->recordName, "1_Sedan");
    EXPECT_NEAR(recorder->recorded->inputs.size(), 200, 1);
}

TEST_F(Recording, IsKeptButNotCalledSavedWithoutTheCatalogue) {
    // A lone bracket is not valid JSON, so the catalogue cannot be read.
    AddContent("catalogues/RUZ_Records.json", "[");
    RecordADrive();
    EXPECT_TRUE(Logged("RUZ_Records"));
    EXPECT_FALSE(Logged("Record saved!"));
    EXPECT_FALSE(recorder->recorded->inputs.empty());
}

}  // namespace
}  // namespace Ovyn
