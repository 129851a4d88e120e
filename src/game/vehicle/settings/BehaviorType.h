#pragma once

#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {

/// A driving preset: switches that a car takes as they are, and ranges that hold its own tuning.
struct BehaviorType {
    std::string behaviorName = "New Behavior";

    bool steeringHelper = true;
    bool tractionHelper = true;
    bool angularDragHelper = false;
    bool counterSteering = true;
    bool limitSteering = true;
    bool steeringSensitivity = true;
    TolvexCarControllerV::SteeringType steeringType = TolvexCarControllerV::SteeringType::Curve;
    Curve steeringCurve{{{0, 40}, {50, 20}, {100, 11}, {150, 6}, {200, 5}}};
    bool ABS = false, ESP = false, TCS = false;

    float highSpeedSteerAngleMinimum = 20, highSpeedSteerAngleMaximum = 40;
    float highSpeedSteerAngleAtspeedMinimum = 100, highSpeedSteerAngleAtspeedMaximum = 200;
    float counterSteeringMinimum = 0.1f, counterSteeringMaximum = 1;
    float steeringSensitivityMinimum = 0.5f, steeringSensitivityMaximum = 1;
    float steerHelperAngularVelStrengthMinimum = 0.1f, steerHelperAngularVelStrengthMaximum = 1;
    float steerHelperLinearVelStrengthMinimum = 0.1f, steerHelperLinearVelStrengthMaximum = 1;
    float tractionHelperStrengthMinimum = 0.1f, tractionHelperStrengthMaximum = 1;
    float antiRollFrontHorizontalMinimum = 1000, antiRollRearHorizontalMinimum = 1000;
    float gearShiftingDelayMaximum = 0.15f;
    float angularDrag = 0.1f;
    float angularDragHelperMinimum = 0.1f, angularDragHelperMaximum = 1;

    // The rest counts only in the selected preset, and then for every car, whichever preset it took.
    /// Tyres lose grip as they slide and spin.
    bool applyExternalWheelFrictions = false;
    /// Throttle with steering turns the body.
    bool applyRelativeTorque = false;
    float forwardExtremumSlip = 0.4f, forwardExtremumValue = 1;
    float forwardAsymptoteSlip = 0.8f, forwardAsymptoteValue = 0.5f;
    float sidewaysExtremumSlip = 0.2f, sidewaysExtremumValue = 1;
    float sidewaysAsymptoteSlip = 0.5f, sidewaysAsymptoteValue = 0.75f;

    static void Describe(Description<BehaviorType>& type);
};

}  // namespace Ovyn
