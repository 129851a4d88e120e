#pragma once

#include "game/common/values/CameraPosition.h"
#include "game/customization/cameras/OrbitCamera.h"

namespace Ovyn::Common {

/// A view that the camera can be moved to and held in. Each pair of limits is a minimum and a maximum.
struct LockedCameraPosition {
    CameraPosition CameraPoint;
    float FOV = 0;
    Vec3 ScreenOffset;
    Vec2 DistanceLimits;
    Vec2 XRotationLimits;
    Vec2 YRotationLimits;
    bool LimitX = false;
    bool LimitY = false;

    static void Describe(Description<LockedCameraPosition>& type);
};

/// A smoothed orbit camera whose pose can be stored and restored: the decal editor's.
/// Its wanted field of view is never seeded, so it settles at `MaxFov`; stored views were made with that.
class SimpleOrbitCamera : public OrbitCamera {
public:
    float SmoothingStep = 2;  ///< 1/s
    float TiltAngle = 0;
    bool IsInitialized = false;
    /// The pose when the space key last went down, for authoring camera points.
    Common::CameraPosition CameraPosition;

    SimpleOrbitCamera();
    static void Describe(Description<SimpleOrbitCamera>& type);
    static float ClampAngle(float angle, float min, float max);

    void Init();
    Common::CameraPosition GetCameraPosition() const;
    void SetCameraPosition(const Common::CameraPosition& cameraPosition);
    void SetOrbitLimits(Vec2 xLimits, Vec2 yLimits, Vec2 distanceLimits, bool limitX, bool limitY);
    /// Back to the limits and the offset that it started with, and free to zoom.
    void ResetCamera();
    void SetCameraLockedPosition(const LockedCameraPosition& cameraPoint, bool lockZoom, bool useLerp);

private:
    void OnCreate() override { Init(); }
    void OnFrame() override;

    void Turn();
    void TakeLimits(const LockedCameraPosition& from);
    void TakeAnglesFromObject();
    void GlideTo(const LockedCameraPosition& cameraPoint);

    float targetX = 0;  ///< The smoothed yaw.
    float targetY = 0;  ///< The smoothed pitch.
    bool zoomEnabled = true;
    bool isLerping = false;
    LockedCameraPosition initialOrbitValues;
};

}  // namespace Ovyn::Common
