#pragma once

#include <cstdint>

#include "engine/physics/Tyre.h"
#include "game/vehicle/settings/TolvexCarControllerCore.h"

namespace Ovyn {

class ParticleEmitter;
class RigidBody;
class Terrain;
class WheelCollider;
struct GroundHit;
struct GroundMaterialFrictions;

/// One wheel of a car, beside its physics wheel. It turns the controller's commands into torques and angles, does all
/// that depends on the ground under it, and places the visible wheel. Angles are degrees, torques N·m.
class TolvexCarControllerWheelCollider : public TolvexCarControllerCore {
public:
    /// Set by the controller; from the start on it is a pivot that holds the model.
    Ref<SceneObject> wheelModel;
    bool alignWheel = true;
    bool drawSkid = true;

    bool canPower = false, canSteer = false, canBrake = false, canHandbrake = false;
    float powerMultiplier = 1, steeringMultiplier = 1, brakingMultiplier = 1, handbrakeMultiplier = 1;

    float wheelWidth = 0.275f;  ///< m, of the skid mark
    float wheelOffset = 0;      ///< m that the model is shifted outwards
    float camber = 0;
    float caster = 0;
    float toe = 0;  ///< inwards when positive

    // The bounds of the drift friction.
    float minForwardStiffness = 0.75f, maxForwardStiffness = 1;
    float minSidewaysStiffness = 0.5f, maxSidewaysStiffness = 1;
    /// Written by the traction assist.
    float tractionHelpedSidewaysStiffness = 1;

    bool deflated = false;
    float deflateRadiusMultiplier = 0.8f;
    float deflatedStiffnessMultiplier = 0.5f;

    /// The wheel's centre in the world, as of the last alignment.
    Vec3 wheelPosition{0};
    float wheelRPM2Speed = 0;  ///< km/h, never negative
    float wheelSlipAmountForward = 0;
    float wheelSlipAmountSideways = 0;
    float totalSlip = 0;
    /// The running index of the last skid section; -1 while the mark is broken.
    int lastSkidmark = -1;
    /// By ground index, from the start on: the first is the tyre smoke. None for a ground without particles.
    std::vector<Ref<ParticleEmitter>> allWheelParticles;

    static void Describe(Description<TolvexCarControllerWheelCollider>& type);

    /// The physics wheel on the same object.
    WheelCollider& wheelCollider() const;
    TolvexCarControllerV* carController() const;
    RigidBody* rigid() const;
    /// All zero in the air.
    const GroundHit& wheelHit() const;
    bool isGrounded() const;
    int groundIndex() const { return GetGroundMaterialIndex(); }
    bool IsLeft() const { return Node().LocalPosition().x < 0; }

    void ApplyMotorTorque(float torque);
    void ApplyBrakeTorque(float torque);
    void ApplySteering(float steerInput, float angle);

    void WheelAlign();
    /// Switches the tyre smoke, until the next physics step decides again.
    void EnableParticles(bool enable);
    int GetGroundMaterialIndex() const;
    /// Whether any wheel of the car slips more than this wheel's ground allows.
    bool IsSkidding() const;
    void CheckBehavior();
    void Deflate();
    void Inflate();

    /// `curve` with another shape and the same stiffness.
    static FrictionCurve SetFrictionCurves(FrictionCurve curve, float extremumSlip, float extremumValue,
                                           float asymptoteSlip, float asymptoteValue);
    /// Where a point of the world lies on the layer map of a terrain.
    static Vec3 ConvertToSplatMapCoordinate(const Terrain& terrain, const Vec3& position);

private:
    using Ground = GroundMaterialFrictions;

    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsFront(const TolvexCarControllerV& car) const;
    bool IsRear(const TolvexCarControllerV& car) const;
    void TakeRoles(const TolvexCarControllerV& car);
    void TakePower(const TolvexCarControllerV& car);
    void CreatePivot();
    void Release();
    void Frictions(const TolvexCarControllerV& car, const Ground& ground);
    void Drift(const TolvexCarControllerV& car);
    void TotalSlip();
    void CheckDeflate();
    void DistributeEspBrakes(const TolvexCarControllerV& car);
    /// The model's caster and camber, as a turn on that side of the car.
    Quat Lean(float side);

    // …Effects
    void CreateSkidSound(TolvexCarControllerV& car);
    void CreateParticles();
    void SkidMarks(bool isSkidding, int index);
    void Particles(bool isSkidding, int index);
    void Audio(bool isSkidding, const Ground& ground);
    void PlayBump(TolvexCarControllerV& car);
    void ShowFlatTyre();
    void CreateDeflateParticles();
    void PlayTyreClip(const std::shared_ptr<SoundClip>& clip);

    mutable Ref<WheelCollider> _wheelCollider;
    mutable Ref<TolvexCarControllerV> _carController;
    FrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;
    FrictionCurve forwardFrictionCurve_Org, sidewaysFrictionCurve_Org;
    float RotationValue = 0;  // the model's spin
    int skidGround = -1;      // of `lastSkidmark`, whose index counts in that ground's mesh
    struct {
        std::optional<std::pair<std::uint32_t, std::uint32_t>> angles;  // the bits of the caster's and camber's turns
        Quat turn;
    } lean;
    float oldForce = 0;              // N on the ground in the step before
    std::optional<float> defRadius;  // before the first puncture
    Ref<SoundSource> audioSource, flatSource;
    Ref<ParticleEmitter> _wheelDeflateParticles;
};

}  // namespace Ovyn
