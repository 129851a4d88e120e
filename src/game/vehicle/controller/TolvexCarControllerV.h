#pragma once

#include <optional>
#include <vector>

#include "game/vehicle/controller/Drivetrain.h"
#include "game/vehicle/controller/TolvexCarInputs.h"
#include "game/vehicle/damage/TolvexCarDamage.h"
#include "game/vehicle/settings/TolvexCarControllerCore.h"

namespace Ovyn {

class DriftFeed;
class NetworkedCar;
class ParticleEmitter;
class RigidBody;
class TolvexCarControllerWheelCollider;
class TolvexCarTruckTrailer;

/// The heart of every drivable car, on its root object beside the rigid body. Its public fields are the car's tuning
/// and live state, which other code reads and writes directly. Speeds are km/h, torques N·m, angles degrees.
///
/// The sources are split by topic: …Inputs, …Drivetrain, …Assists, …Supplies, …Audio, …Contacts and …Description.
class TolvexCarControllerV : public TolvexCarControllerCore {
public:
    using Gear = Drivetrain::Gear;
    using Wheel = TolvexCarControllerWheelCollider;

    enum class WheelType { FWD, RWD, AWD, BIASED };
    enum class SteeringType { Curve, Simple, Constant };
    enum class AudioType { OneSource, TwoSource, ThreeSource, Off };
    enum class IndicatorsOn { Off, Right, Left, All };
    enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };

    struct ConfigureVehicleSubsteps {
        float speedThreshold = 10;  // m/s
        int stepsBelowThreshold = 5;
        int stepsAboveThreshold = 5;

        static void Describe(Description<ConfigureVehicleSubsteps>& type);
    };

    using onRUZPlayerSpawned = Event<TolvexCarControllerV&>;
    using onRUZPlayerDestroyed = Event<TolvexCarControllerV&>;
    using onRUZPlayerCollision = Event<TolvexCarControllerV&, const Contact&>;

    /// Nothing in the game raises it.
    static inline onRUZPlayerSpawned OnRUZPlayerSpawned;
    static inline onRUZPlayerDestroyed OnRUZPlayerDestroyed;
    /// For the local player's car only.
    static inline onRUZPlayerCollision OnZVCPlayerCollision;

    // Who drives.
    /// While false, and not driven from outside, the car rests with its handbrake on.
    bool canControl = true;
    /// An outside driver writes the processed inputs itself, and `inputs` is ignored.
    bool externalController = false;
    bool IsLocal = true;
    /// The car's own assists win over the selected preset.
    bool overrideBehavior = false;
    TolvexCarInputs inputs;
    Ref<Component> MyCarController;  ///< a NetworkedCar
    Ref<Component> manager;          ///< a DriftFeed

    // Processed inputs.
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float counterSteerInput = 0;
    float clutchInput = 0;  ///< 0 engaged, 1 open
    float handbrakeInput = 0;
    float boostInput = 0;
    float fuelInput = 0;  ///< 0 stops the engine

    // Body and wheels.
    Ref<SceneObject> COM;
    Ref<SceneObject> FrontLeftWheelTransform, FrontRightWheelTransform;
    Ref<SceneObject> RearLeftWheelTransform, RearRightWheelTransform;
    std::vector<Ref<SceneObject>> ExtraRearWheelsTransform;
    Ref<Wheel> FrontLeftWheelCollider, FrontRightWheelCollider;
    Ref<Wheel> RearLeftWheelCollider, RearRightWheelCollider;
    std::vector<Ref<Wheel>> ExtraRearWheelsCollider;
    /// The wheels keep their authored power, steer and brake flags.
    bool overrideAllWheels = false;
    WheelType wheelTypeChoise = WheelType::RWD;
    ConfigureVehicleSubsteps configureVehicleSubsteps;
    float brakeTorque = 2000;  ///< for each wheel
    float downForce = 25;      ///< N for each m/s
    float maxspeed = 240;
    float speed = 0;
    bool isGrounded = false;
    int poweredWheels = 0;
    Ref<TolvexCarTruckTrailer> attachedTrailer;

    // Steering.
    SteeringType steeringType = SteeringType::Curve;
    Curve steerAngleCurve;  ///< by speed
    float steerAngle = 40;  ///< the lock at this moment; its authored value becomes `orgSteerAngle`
    float orgSteerAngle = 0;
    float highspeedsteerAngle = 5;
    float highspeedsteerAngleAtspeed = 120;
    bool useSteeringLimiter = true;
    bool useCounterSteering = true;
    bool useSteeringSensitivity = true;
    float counterSteeringFactor = 0.5f;
    float steeringSensitivityFactor = 1;
    Ref<SceneObject> SteeringWheel;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::XAxis;
    float steeringWheelAngleMultiplier = 11;

    // Engine.
    Curve engineTorqueCurve;  ///< by rpm
    bool autoGenerateEngineRPMCurve = true;
    float maxEngineTorque = 300;
    float maxEngineTorqueAtRPM = 5500;
    float minEngineRPM = 1000;
    float maxEngineRPM = 7000;
    float engineInertia = 0.15f;
    bool useRevLimiter = true;
    bool useExhaustFlame = true;
    float engineRPM = 0;
    float engineRPMRaw = 0;
    bool engineRunning = false;
    bool engineStarting = false;
    bool cutGas = false;

    // Gearbox and clutch.
    std::vector<Gear> gears;
    int totalGears = 6;
    float finalRatio = 3.23f;
    float gearShiftingDelay = 0.35f;  ///< s
    float gearShiftingThreshold = 0.75f;
    float gearShiftUpRPM = 6500;
    float gearShiftDownRPM = 3500;
    float clutchInertia = 0.25f;
    bool automaticGear = false;
    /// The pedals act as in a manual car while the gearbox still shifts by itself.
    bool semiAutomaticGear = false;
    int currentGear = 0;  ///< from 0; reverse is gear 0 with `direction` -1
    int direction = 1;    ///< 1 forward, -1 reverse, 0 neutral
    bool NGear = false;
    bool changingGear = false;
    bool canGoReverseNow = false;
    float launched = 0;  ///< 0..1: grows with throttle, falls without

    // Assists.
    bool ABS = true, TCS = true, ESP = true;
    bool steeringHelper = true, tractionHelper = true, angularDragHelper = false;
    float ABSThreshold = 0.35f;
    float TCSStrength = 0.5f;
    float ESPThreshold = 0.5f;
    float ESPStrength = 0.25f;
    float steerHelperLinearVelStrength = 0.1f;
    float steerHelperAngularVelStrength = 0.1f;
    float tractionHelperStrength = 0.1f;
    float angularDragHelperStrength = 0.1f;
    float antiRollFrontHorizontal = 1000;
    float antiRollRearHorizontal = 1000;
    float antiRollVertical = 0;
    bool ABSAct = false, TCSAct = false, ESPAct = false, ESPBroken = false;
    bool underSteering = false, overSteering = false;
    float frontSlip = 0, rearSlip = 0;
    bool driftingNow = false;
    float driftAngle = 0;
    float resetTime = 0;  ///< s spent lying on its side

    // Turbo, nitrous, fuel and heat.
    bool useTurbo = false, useNOS = false, useFuelConsumption = false, useEngineHeat = false;
    float turboBoost = 0;
    float NoS = 100;
    float NosMaxAmount = 100;
    float NoSConsumption = 25;     ///< a second
    float NoSRegenerateTime = 10;  ///< s since nitrous was last used
    float fuelTankCapacity = 62;
    float fuelTank = 62;
    float fuelConsumptionRate = 0.1f;  ///< a second, at 10000 rpm
    float engineHeat = 15;
    float engineCoolingWaterThreshold = 90;
    float engineHeatRate = 1;
    float engineCoolRate = 1;

    // Sound.
    AudioType audioType = AudioType::OneSource;
    /// The off-throttle layers are the on-throttle clips, muffled.
    bool autoCreateEngineOffSounds = true;
    std::shared_ptr<SoundClip> engineStartClip, engineClipIdle;
    std::shared_ptr<SoundClip> engineClipHigh, engineClipMed, engineClipLow;
    std::shared_ptr<SoundClip> engineClipHighOff, engineClipMedOff, engineClipLowOff;
    float minEngineSoundPitch = 0.75f;
    float maxEngineSoundPitch = 1.75f;
    float maxEngineSoundVolume = 0.85f;
    float idleEngineSoundVolume = 0.85f;
    Vec3 engineSoundPosition{0, 0, 1.5f};
    Vec3 gearSoundPosition{0, -0.5f, 0.5f};
    Vec3 turboSoundPosition{0, 0, 1.5f};
    Vec3 exhaustSoundPosition{0, -0.5f, 2};
    Vec3 windSoundPosition{0, 0, 2};
    Ref<SoundSource> engineSoundHigh, engineSoundMed, engineSoundLow, engineSoundIdle;
    Ref<SoundSource> engineSoundHighOff, engineSoundMedOff, engineSoundLowOff;
    Ref<SoundSource> reversingSound, windSound, brakeSound, NOSSound, turboSound, blowSound;
    Ref<SoundSource> engineStartSound, gearShiftingSound, crashSound;

    // Lights.
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    float indicatorTimer = 0;  ///< s; advanced here, wrapped by the lamps

    // Contacts.
    TolvexCarDamage damage;
    bool useDamage = true, useCollisionParticles = true, useCollisionAudio = true;
    int maximumContactSparkle = 5;
    std::vector<Ref<ParticleEmitter>> contactSparkeList, scratchSparkeList;

    static void Describe(Description<TolvexCarControllerV>& type);

    /// None on an object without a body.
    RigidBody* rigid() const;
    /// Every wheel below the car, inactive ones included.
    const std::vector<Ref<Wheel>>& allWheelColliders() const;
    /// Where rays start: the centre of mass, as the car's origin may lie on the ground.
    Vec3 Middle() const { return COM ? COM->Position() : Node().Position(); }
    /// m/s, in the car's own axes.
    Vec3 LocalVelocity() const;
    /// The boost is granted and nitrous burnt, both only while this holds.
    bool UsesNitrous() const;
    /// `currentGear` held to the table, as it may come from a peer or a replay. Without gears it drives nothing.
    Gear EngagedGear() const;

    /// Runs the starter for a second, or not at all with `instantStart`.
    void StartEngine(bool instantStart = false);
    void KillEngine();
    void KillOrStartEngine() { SetEngine(!engineRunning); }
    void SetEngine(bool state) { state ? StartEngine() : KillEngine(); }
    void SetCanControl(bool state) { canControl = state; }
    void SetExternalControl(bool state) { externalController = state; }
    void PreviewSmokeParticle(bool state);
    /// Mends dents, parts, lamps and tyres, also on a car that has never been hit.
    void Repair();
    void DetachTrailer();
    void CheckBehavior();
    void CreateWheelColliders() { TolvexCarControllerCore::CreateWheelColliders(*this); }

    /// The player's shifts: nothing unless the car obeys its input record.
    void ShiftGearUp();
    void ShiftGearDown();
    void GearShiftUp();
    void GearShiftDown();
    void GearShiftTo(int gear);
    /// -1 is reverse. Of changes that overlap, the last to end decides.
    Routine ChangeGear(int gear);
    void InitGears();
    void ReCreateEngineTorqueCurve();
    void RevLimiter();

    /// Switches for an input manager: nothing unless the car obeys its input record.
    void RUZ_InputManager_OnGearShiftUp() { ShiftGearUp(); }
    void RUZ_InputManager_OnNGear(bool state);
    void RUZ_InputManager_OnIndicatorHazard() { ToggleIndicators(IndicatorsOn::All); }
    void RUZ_InputManager_OnIndicatorRight() { ToggleIndicators(IndicatorsOn::Right); }
    void RUZ_InputManager_OnIndicatorLeft() { ToggleIndicators(IndicatorsOn::Left); }
    void RUZ_InputManager_OnHighBeamHeadlights();
    void RUZ_InputManager_OnLowBeamHeadlights();
    void RUZ_InputManager_OnStartStopEngine();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnDestroy() override;

    void SetUpWheels();
    void ReportMissingPieces() const;
    bool HasFourWheels() const;
    void DetectDrift();
    DriftFeed* ActiveDriftFeed() const;
    void StopFeedingDrift();

    /// A reference cast to an interface, cast again only once it names another object.
    template <class T>
    struct CastOf {
        std::optional<ObjectId> from;
        T* to = nullptr;
        T* Of(const Ref<Component>& ref);
    };
    void TurnSteeringWheelModel();
    void PressDown(RigidBody& body);

    // …Inputs
    bool ObeysInputRecord() const { return canControl && !externalController; }
    bool IsFullyAutomatic() const { return automaticGear && !semiAutomaticGear; }
    void ProcessInputs();
    void ReadPedals();
    void ReadSteering();
    void LimitInputs();
    void ReverseAutomatically();
    void TrackLaunch();
    void ToggleIndicators(IndicatorsOn side);

    // …Drivetrain
    Routine StartEngineDelayed();
    void RememberTorqueCurveValues();
    void RefreshTorqueCurve();
    void RefreshGears();
    int GearWithinTable(int gear) const;
    float PoweredWheelRpm() const;
    void UpdateSteerAngle();
    void RunEngine();
    void UpdateReversePermission();
    void DriveWheels();
    void Brake(Wheel& wheel) const;
    void ShiftAutomatically();
    void WorkClutch();
    float ClutchTarget() const;

    // …Assists
    void AssistSteeringInput();
    void RecoverFromRollOver();
    void ApplyAntiRollBars(RigidBody& body) const;
    void ApplyAssists(RigidBody& body);
    void SteerHelper(RigidBody& body);
    bool MakeMissingMarker();
    void TractionHelper(const RigidBody& body);
    void CheckESP();
    void ApplyPresetTorque(RigidBody& body) const;

    // …Supplies
    void RunSupplies();
    void RunTurbo();
    void RunNitrous();
    void BurnFuel();
    void HeatEngine();

    // …Audio
    SoundSource& MakeSound(const SoundSetup& setup);
    void CreateAudios();
    void CreateEngineLayers();
    void CreateBoostSounds();
    void PlayEngineSounds();
    void PlayWindAndBrakes();
    void PlayReversingBeeper();
    void PlayStarter();
    void PlayGearShift();
    void PlayBlowOff();
    void PlayCrash(const Contact& contact);

    // …Contacts
    bool IsDamagedBy(const Contact& contact) const;
    void ShowContactSparks(const Contact& contact);
    void ShowScratchSparks(const Contact& contact);

    mutable Ref<RigidBody> _rigid;
    mutable std::vector<Ref<Wheel>> _allWheelColliders;
    mutable CastOf<NetworkedCar> networkedCar;  // of MyCarController
    mutable CastOf<DriftFeed> driftFeed;        // of manager
    Ref<Component> fedDriftManager;             // the scoring fed in the last frame
    Ref<SceneObject> allContactParticles;
    std::optional<Quat> orgSteeringWheelRot;
    Routine starter;

    // What the torque curve was last built from.
    float oldEngineTorque = 0, oldMaxTorqueAtRPM = 0, oldMinEngineRPM = 0, oldMaxEngineRPM = 0;

    // The steer assist compares the rotations of these two markers.
    Ref<SceneObject> velocityDirection, steeringDirection;
    float oldRotation = 0;
};

}  // namespace Ovyn
