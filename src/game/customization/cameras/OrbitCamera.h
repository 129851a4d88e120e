#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class Camera;

/// What the garage's two cameras share: they circle a target, turn with one finger on the touch pad, zoom with two,
/// and keep clear of what stands between. Velocities and smoothings are per frame.
class OrbitCamera : public Component {
public:
    Ref<SceneObject> Target;
    Ref<Camera> MainCamera;
    /// Added to the final position, in the world.
    Vec3 ScreenOffset;

    float XSpeed = 1;
    float YSpeed = 1;
    bool LimitX = false;
    float XMinLimit = 0;
    float XMaxLimit = 0;
    bool LimitY = true;
    float YMinLimit = 0;
    float YMaxLimit = 80;

    /// Also the present distance.
    float StartDistance = 10;
    float MinDistance = 1;
    float MaxDistance = 25;
    float ZoomSpeed = 5;
    float ZoomSmoothing = 0.1f;

    bool UseFovZoom = true;
    float MinFov = 35;
    float MaxFov = 80;
    float FovZoomSpeed = 5;
    float FovSmoothingZoom = 0.1f;

    bool UseCollision = true;
    float CollisionRadius = 0.25f;

    static void Describe(Description<OrbitCamera>& type);

    float Fov() const;
    void SetFov(float degrees);

protected:
    /// The step that takes `value` toward `value + step` without leaving the range.
    static float StepWithin(float value, float step, float min, float max);

    /// The yaw and pitch that a single finger asks for in this frame.
    Vec2 TouchTurn() const;
    /// Follows a pinch and the zoom velocities; `direction` is -1 to invert the pinch.
    void Zoom(float direction);
    void EaseFov();
    void KeepClearOfObstacles();
    /// Behind the target, for the present rotation and distance.
    Vec3 OrbitPosition() const;

    float x = 0;  ///< Yaw.
    float y = 0;  ///< Pitch.
    float targetDistance = 10;
    float targetFov = 0;
    float zoomVelocity = 0;
    float fovZoomVelocity = 0;

private:
    void FollowPinch(float direction);

    float pinchDist = 0;  ///< Pixels between two fingers in the last frame; 0 without a pinch.
};

}  // namespace Ovyn
