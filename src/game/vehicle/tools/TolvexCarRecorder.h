#pragma once

#include "engine/core/Asset.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {

/// Records a drive, one sample a physics step, and plays it back by feeding a car the inputs and velocities.
class TolvexCarRecorder : public Component {
public:
    enum class Mode { Neutral, Play, Record };

    struct PlayerInput {
        float throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0;
        float clutchInput = 0, boostInput = 0, fuelInput = 0;
        int direction = 1;
        bool canGoReverse = false;
        int currentGear = 0;
        bool changingGear = false;
        TolvexCarControllerV::IndicatorsOn indicatorsOn = TolvexCarControllerV::IndicatorsOn::Off;
        bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;

        static void Describe(Description<PlayerInput>& type);
    };

    struct PlayerTransform {
        Vec3 position;
        Quat rotation;

        static void Describe(Description<PlayerTransform>& type) { OVYN_FIELDS(type, position, rotation); }
    };

    struct PlayerRigidBody {
        Vec3 velocity;
        Vec3 angularVelocity;

        static void Describe(Description<PlayerRigidBody>& type) { OVYN_FIELDS(type, velocity, angularVelocity); }
    };

    struct Recorded {
        std::string recordName = "New Record";
        std::vector<PlayerInput> inputs;
        std::vector<PlayerTransform> transforms;
        std::vector<PlayerRigidBody> rigids;

        static void Describe(Description<Recorded>& type) { OVYN_FIELDS(type, recordName, inputs, transforms, rigids); }
    };

    /// The recording to play, or the last one saved.
    std::shared_ptr<Recorded> recorded;
    Ref<TolvexCarControllerV> carController;
    Mode mode = Mode::Neutral;

    static void Describe(Description<TolvexCarRecorder>& type);

    /// Starts recording, or stops and saves.
    void Record();
    /// Starts playing, or stops.
    void Play();
    void Play(std::shared_ptr<Recorded> recording);
    void Stop();

private:
    void OnPhysicsStep() override;
    void Save();
    Routine Replay(std::shared_ptr<Recorded> recording);

    Recorded samples;
    Routine replay;
};

/// The catalogue "RUZ_Records". What is recorded during a run is added in memory only.
class TolvexCarRecords : public Asset {
public:
    std::vector<std::shared_ptr<TolvexCarRecorder::Recorded>> records;

    static void Describe(Description<TolvexCarRecords>& type) { OVYN_FIELDS(type, records); }
    /// None without the catalogue.
    static TolvexCarRecords* Instance();
};

}  // namespace Ovyn
