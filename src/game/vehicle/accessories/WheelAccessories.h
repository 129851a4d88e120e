#pragma once

#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn {

/// A brake caliper: it follows its wheel in everything but the spin.
class TolvexCarCaliper : public Component {
public:
    Ref<TolvexCarControllerWheelCollider> wheelCollider;
    /// Its size against the one it was placed for, across the disc (x) and in the disc's plane (y, z). A smaller wheel
    /// takes it in with the rim, so that it stays inside.
    Vec3 fit{1};

    static void Describe(Description<TolvexCarCaliper>& type) {
        OVYN_FIELDS(type, wheelCollider);
        OVYN_STATE(type, fit);
    }

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<SceneObject> newPivot;
    Quat defLocalRotation;
};

/// A model that slides along, or turns about, one of its own axes as its wheel rises and falls.
class TolvexCarSuspensionArm : public Component {
public:
    enum class SuspensionType { Position, Rotation };
    enum class Axis { X, Y, Z };

    Ref<TolvexCarControllerWheelCollider> wheelcollider;
    SuspensionType suspensionType = SuspensionType::Position;
    Axis axis = Axis::X;
    float offsetAngle = 30;
    float angleFactor = 150;  ///< degrees for each metre of travel

    static void Describe(Description<TolvexCarSuspensionArm>& type);

    /// The height of the wheel's centre in the wheel's own frame; 0 without a wheel.
    float GetSuspensionDistance() const;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 orgPos;
    Quat orgRot;
    float totalSuspensionDistance = 0;
};

/// Handles on the suspension of the car on its object, for a ride-height control. It moves nothing by itself.
class TolvexCarSuspensionBumper : public Component {
public:
    struct SuspensionWheel {
        Ref<WheelCollider> wheelCollider;
        float defaultSuspensionDistance = 0.2f;

        void Init(WheelCollider& collider);
        /// One frame's move of the suspension distance towards `distance`.
        void Move(float distance) const;
    };

    std::string inputHorizontalID = "Suspension_Horizontal";
    std::string inputVerticalID = "Suspension_Vertical";
    float inputHorizontal = 0;
    float inputVertical = 0;
    float targetSuspension = 0.5f;
    SuspensionWheel frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;

    static void Describe(Description<TolvexCarSuspensionBumper>& type);

private:
    void OnStart() override;
};

}  // namespace Ovyn
