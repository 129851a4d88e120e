#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"

namespace Ovyn {

class TrafficPooling;

/// A car of the lane traffic. It slides along x, slows for what is ahead, and stops after a crash until its pool places
/// it again.
class TrafficCar : public Component {
public:
    enum class ChangingLines { Straight, Right, Left };
    enum class SignalsOn { Off, Right, Left, All };

    /// The `distance` of a free road, in metres.
    static constexpr float kFreeRoad = 50;

    Ref<RigidBody> rigid;
    bool crashed = false;
    Ref<BoxCollider> bodyCollider;     ///< none takes the first below the car
    Ref<BoxCollider> triggerCollider;  ///< looks ahead
    ChangingLines changingLines = ChangingLines::Straight;
    int currentLine = 0;

    float maximumSpeed = 10;  ///< m/s; drawn anew at each placement, up to half as much again as the template's
    float desiredSpeed = 0;
    float distance = kFreeRoad;  ///< to what was last seen ahead

    std::vector<Ref<SceneObject>> wheelModels;
    std::vector<Ref<Light>> headLights;
    std::vector<Ref<Light>> brakeLights;
    std::vector<Ref<Light>> signalLights;
    bool brakingOn = false;
    SignalsOn signalsOn = SignalsOn::Off;

    std::shared_ptr<SoundClip> engineSound;
    bool networked = false;  ///< never forgets what it has seen

    static void Describe(Description<TrafficCar>& type);
    TrafficPooling* TrafficPoolingInstance();

    void OnReAligned();
    /// Forgets what was ahead; if it is still there it is seen again at once.
    void SpeedUp();
    void ChangeLines();

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;

private:
    void SetUpBody();
    void CreateTriggerVolume();
    void Drive();
    void FollowLineChange();
    void ShowLights();
    void TurnWheels();

    Ref<TrafficPooling> pool;
    Ref<SoundSource> engineSoundSource;
    std::vector<Quat> wheelRestRotations;
    float _maximumSpeed = 0;
    float wheelRotation = 0;
    float signalTimer = 0;
    float spawnProtection = 0;  // s since the last placement
};

}  // namespace Ovyn
