/*
 * Builds the description of the car type: its settings, its live state and the commands that can
 * be called by name. Describe passes one Description through five helpers, each adding its own
 * group. They work on the type and never on a particular car. Settings go in through OVYN_FIELDS
 * and values that change as the car runs through OVYN_STATE, so a new member belongs in the list
 * that matches who writes it.
 */
#include "engine/audio/SoundClip.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

using Car = TolvexCarControllerV;

// Grouped by control, wheels, steering and driving aids. An anti-roll stiffness of 0 switches that
// bar off, and the helper strengths scale what SteerHelper and TractionHelper do.
void DescribeChassis(Description<Car>& type) {
    OVYN_FIELDS(type, canControl, externalController, IsLocal, overrideBehavior);
    OVYN_FIELDS(type, COM, FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
                RearRightWheelTransform, ExtraRearWheelsTransform, FrontLeftWheelCollider, FrontRightWheelCollider,
                RearLeftWheelCollider, RearRightWheelCollider, ExtraRearWheelsCollider, overrideAllWheels,
                wheelTypeChoise, configureVehicleSubsteps, brakeTorque, downForce, maxspeed);
    OVYN_FIELDS(type, steeringType, steerAngleCurve, steerAngle, highspeedsteerAngle, highspeedsteerAngleAtspeed,
                useSteeringLimiter, useCounterSteering, useSteeringSensitivity, counterSteeringFactor,
                steeringSensitivityFactor, SteeringWheel, steeringWheelRotateAround, steeringWheelAngleMultiplier);
    OVYN_FIELDS(type, ABS, TCS, ESP, steeringHelper, tractionHelper, angularDragHelper, ABSThreshold, TCSStrength,
                ESPThreshold, ESPStrength, steerHelperLinearVelStrength, steerHelperAngularVelStrength,
                tractionHelperStrength, angularDragHelperStrength, antiRollFrontHorizontal, antiRollRearHorizontal,
                antiRollVertical);
}

// Some of these values are heard as well: maxEngineRPM sets the scale for pitch and layer volumes,
// and the first gear's maxSpeed that for the reversing beeper.
void DescribeDrivetrain(Description<Car>& type) {
    OVYN_FIELDS(type, engineTorqueCurve, autoGenerateEngineRPMCurve, maxEngineTorque, maxEngineTorqueAtRPM,
                minEngineRPM, maxEngineRPM, engineInertia, useRevLimiter, useExhaustFlame);
    OVYN_FIELDS(type, gears, totalGears, finalRatio, gearShiftingDelay, gearShiftingThreshold, gearShiftUpRPM,
                gearShiftDownRPM, clutchInertia, automaticGear, semiAutomaticGear, NGear);
    OVYN_FIELDS(type, useTurbo, useNOS, NoS, NosMaxAmount, NoSConsumption, useFuelConsumption, fuelTankCapacity,
                fuelTank, fuelConsumptionRate, useEngineHeat, engineHeat, engineCoolingWaterThreshold, engineHeatRate,
                engineCoolRate);
}

void DescribeEffects(Description<Car>& type) {
    // audioType and the clips are read when the sources are made, so changing them later does not
    // rebuild the layers. The pitch and volume limits are read on each call of PlayEngineSounds
    // and take effect at once.
    OVYN_FIELDS(type, audioType, autoCreateEngineOffSounds, engineStartClip, engineClipIdle, engineClipHigh,
                engineClipMed, engineClipLow, engineClipHighOff, engineClipMedOff, engineClipLowOff,
                minEngineSoundPitch, maxEngineSoundPitch, maxEngineSoundVolume, idleEngineSoundVolume,
                engineSoundPosition, gearSoundPosition, turboSoundPosition, exhaustSoundPosition, windSoundPosition);
    // maximumContactSparkle is the size of both spark pools and counts only until each is first
    // filled.
    OVYN_FIELDS(type, lowBeamHeadLightsOn, highBeamHeadLightsOn, indicatorsOn, damage, useDamage, useCollisionParticles,
                useCollisionAudio, maximumContactSparkle);
}

// Kept apart from the settings because the car overwrites these as it runs. A value put in from
// outside may last only until the next step: CheckESP, for example, sets ESPAct and both slips
// anew.
void DescribeLiveState(Description<Car>& type) {
    OVYN_STATE(type, inputs, throttleInput, brakeInput, steerInput, counterSteerInput, clutchInput, handbrakeInput,
               boostInput, fuelInput, MyCarController, manager, attachedTrailer);
    OVYN_STATE(type, speed, isGrounded, poweredWheels, orgSteerAngle, engineRPM, engineRPMRaw, engineRunning,
               engineStarting, cutGas, currentGear, direction, changingGear, canGoReverseNow, launched, turboBoost,
               NoSRegenerateTime, indicatorTimer);
    OVYN_STATE(type, ABSAct, TCSAct, ESPAct, ESPBroken, underSteering, overSteering, frontSlip, rearSlip, driftingNow,
               driftAngle, resetTime);
    // These two are member functions, not stored fields, so they are given as properties by
    // pointer.
    type.Property("rigid", &Car::rigid);
    type.Property("allWheelColliders", &Car::allWheelColliders);
}

// The quoted name is separate from the pointer: renaming a method in C++ leaves the name that
// callers use unchanged unless the string is edited too.
void DescribeCommands(Description<Car>& type) {
    type.Method("StartEngine", &Car::StartEngine);
    type.Method("KillEngine", &Car::KillEngine);
    type.Method("KillOrStartEngine", &Car::KillOrStartEngine);
    type.Method("SetEngine", &Car::SetEngine);
    type.Method("SetCanControl", &Car::SetCanControl);
    type.Method("SetExternalControl", &Car::SetExternalControl);
    type.Method("ShiftGearUp", &Car::ShiftGearUp);
    type.Method("ShiftGearDown", &Car::ShiftGearDown);
    type.Method("GearShiftTo", &Car::GearShiftTo);
    type.Method("Repair", &Car::Repair);
    type.Method("DetachTrailer", &Car::DetachTrailer);
}

}  // namespace

// The nested type has a description of its own, since the car lists configureVehicleSubsteps as a
// single field.
void Car::ConfigureVehicleSubsteps::Describe(Description<ConfigureVehicleSubsteps>& type) {
    OVYN_FIELDS(type, speedThreshold, stepsBelowThreshold, stepsAboveThreshold);
}

// The helpers only add to the description and none reads what another has added, so a new group
// can be a further call here.
void Car::Describe(Description<Car>& type) {
    DescribeChassis(type);
    DescribeDrivetrain(type);
    DescribeEffects(type);
    DescribeLiveState(type);
    DescribeCommands(type);
}

}  // namespace Ovyn
