/*
 * Samples a car at each physics step and later drives it from those samples. Record fills a
 * private buffer, Save turns it into a shared recording, and Play starts a routine that feeds it
 * back step by step. The mode decides what a step or a button call does, and Stop brings it back
 * to neutral and releases the car.
 */
#include "game/vehicle/tools/TolvexCarRecorder.h"

#include "engine/physics/RigidBody.h"
#include "game/vehicle/settings/WorldCatalogue.h"

namespace Ovyn {
namespace {

using Recorder = TolvexCarRecorder;

constexpr const char* kRecordsPath = "RUZ_Records";

/// What a sample holds of a car, field by field.
auto FieldsOf(Recorder::PlayerInput& sample) {
    return std::tie(sample.throttleInput, sample.brakeInput, sample.steerInput, sample.handbrakeInput,
                    sample.clutchInput, sample.boostInput, sample.fuelInput, sample.direction, sample.canGoReverse,
                    sample.currentGear, sample.changingGear, sample.indicatorsOn, sample.lowBeamHeadLightsOn,
                    sample.highBeamHeadLightsOn);
}

// Must list its fields in the same order as the overload for samples, since they are matched by
// position alone. Two swapped floats would still compile and mix up the inputs. Both return
// references, so assigning one to the other copies the values in either direction.
auto FieldsOf(TolvexCarControllerV& car) {
    return std::tie(car.throttleInput, car.brakeInput, car.steerInput, car.handbrakeInput, car.clutchInput,
                    car.boostInput, car.fuelInput, car.direction, car.canGoReverseNow, car.currentGear,
                    car.changingGear, car.indicatorsOn, car.lowBeamHeadLightsOn, car.highBeamHeadLightsOn);
}

}  // namespace

TolvexCarRecords* TolvexCarRecords::Instance() {
    static WorldCatalogue<TolvexCarRecords> instance(kRecordsPath);
    return instance.Find();
}

void Recorder::PlayerInput::Describe(Description<PlayerInput>& type) {
    OVYN_FIELDS(type, throttleInput, brakeInput, steerInput, handbrakeInput, clutchInput, boostInput, fuelInput,
                direction, canGoReverse, currentGear, changingGear, indicatorsOn, lowBeamHeadLightsOn,
                highBeamHeadLightsOn);
}

void Recorder::Describe(Description<Recorder>& type) {
    OVYN_FIELDS(type, recorded, carController);
    OVYN_STATE(type, mode);
    type.Method("Record", &Recorder::Record);
    type.Method("Play", static_cast<void (Recorder::*)()>(&Recorder::Play));
    type.Method("Stop", &Recorder::Stop);
}

void Recorder::OnPhysicsStep() {
    // Leaving before anything is added keeps the three lists at equal length.
    if (mode != Mode::Record || !carController || !carController->rigid()) return;

    const SceneObject& car = carController->Node();
    const RigidBody& body = *carController->rigid();
    FieldsOf(samples.inputs.emplace_back()) = FieldsOf(*carController);
    samples.transforms.push_back({car.Position(), car.Rotation()});
    samples.rigids.push_back({body.Velocity(), body.AngularVelocity()});
}

void Recorder::Record() {
    if (mode == Mode::Record) return Save();
    // Ends the replay first, so that it does not go on steering the car being recorded.
    if (mode == Mode::Play) Stop();
    mode = Mode::Record;
    samples = {};
}

void Recorder::Save() {
    mode = Mode::Neutral;
    TolvexCarRecords* shelf = TolvexCarRecords::Instance();
    // The exchange empties the buffer for the next recording. The result stays playable from here
    // even when there is no catalogue to add it to.
    recorded = std::make_shared<Recorded>(std::exchange(samples, {}));
    const std::string& carName = carController ? carController->Node().Name : Node().Name;
    // The number is the count before adding: with 2 records on the shelf, a car named Coupe gives
    // "2_Coupe".
    recorded->recordName = fmt::format("{}_{}", shelf ? shelf->records.size() : 0, carName);

    if (!shelf) return Log::Error("The catalogue \"{}\" is missing: the recording is not added to it.", kRecordsPath);
    shelf->records.push_back(recorded);
    Log::Info("Record saved!");
}

void Recorder::Play(std::shared_ptr<Recorded> recording) {
    if (!recording) return;
    recorded = std::move(recording);
    Log::Info("Replaying record {}", recorded->recordName);
    Play();
}

void Recorder::Play() {
    if (!recorded || !carController) return;
    if (mode == Mode::Play) return Stop();

    mode = Mode::Play;
    // Only the first pose is applied; from there the car moves by the replayed inputs and
    // velocities.
    if (!recorded->transforms.empty()) {
        const auto& [position, rotation] = recorded->transforms.front();
        carController->Node().SetPose(position, rotation);
    }
    replay = Replay(recorded);
}

void Recorder::Stop() {
    replay.Stop();
    mode = Mode::Neutral;
    if (carController) carController->externalController = false;
}

Routine Recorder::Replay(std::shared_ptr<Recorded> recording) {
    // A loaded recording may have lists of unequal length: 300 inputs and 298 velocities play 298
    // steps. The routine's own shared pointer keeps the recording alive if another one is chosen
    // meanwhile.
    const size_t steps = std::min(recording->inputs.size(), recording->rigids.size());
    // The car and its body are checked again after each wait, as either may be gone by then.
    for (size_t i = 0; i < steps && carController && carController->rigid(); ++i) {
        carController->externalController = true;
        FieldsOf(*carController) = FieldsOf(recording->inputs[i]);
        carController->rigid()->SetVelocity(recording->rigids[i].velocity);
        carController->rigid()->SetAngularVelocity(recording->rigids[i].angularVelocity);
        co_await NextPhysicsStep();
    }
    Stop();
}

}  // namespace Ovyn
