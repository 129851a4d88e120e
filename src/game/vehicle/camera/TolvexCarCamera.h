#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Ovyn {

class Camera;
class TolvexCarCinematicCamera;
class TolvexCarControllerV;
class TolvexCarFixedCamera;
class TolvexCarHoodCamera;
class TolvexCarTruckTrailer;
class TolvexCarWheelCamera;
struct RaycastHit;

/// The rig that follows the player's car. The rig carries the pose of the mode, its pivot the shake of an impact,
/// and under the pivot hangs the camera. Angles are degrees, distances metres.
class TolvexCarCamera : public Component {
public:
    enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP };

    /// The followed car. Everything reads none or zero without one.
    struct CameraTarget {
        Ref<TolvexCarControllerV> playerVehicle;

        TolvexCarHoodCamera* hoodCamera() const;
        TolvexCarWheelCamera* wheelCamera() const;
        float speed() const;         ///< km/h
        Vec3 localVelocity() const;  ///< m/s

        static void Describe(Description<CameraTarget>& type);
    };

    /// The rig created last.
    static inline Ref<TolvexCarCamera> Instance;

    CameraTarget cameraTarget;
    bool isRendering = true;
    Ref<Camera> actualCamera;
    Ref<SceneObject> pivot;
    float targetFieldOfView = 60;

    // The modes, and which of them take part in the cycle.
    CameraMode cameraMode = CameraMode::TPS;
    bool useHoodCameraMode = true;
    bool useWheelCameraMode = true;
    bool useFixedCameraMode = true;
    bool useCinematicCameraMode = true;
    bool useTopCameraMode = false;
    bool useAutoChangeCamera = false;
    float hoodCameraFOV = 60;
    float wheelCameraFOV = 60;

    bool useOcclusion = true;
    LayerMask occlusionLayerMask = LayerMask::All();
    bool ocluded = false;

    // The chase view.
    bool TPSLockX = true, TPSLockY = true, TPSLockZ = true;
    /// The view all but stops turning while the car is in the air.
    bool TPSFreeFall = true;
    bool TPSAutoFocus = true;
    bool TPSAutoReverse = true;
    bool TPSCollision = true;
    float TPSDistance = 6;
    float TPSHeight = 2;
    Vec3 TPSOffset{0, 0, 0.2f};
    /// The view takes 1 s less this to catch up with the car's turn.
    float TPSRotationDamping = 0.7f;
    float TPSTiltMaximum = 15;
    float TPSTiltMultiplier = 1.5f;
    float TPSYaw = 0;
    float TPSPitch = 10;
    /// The orbit that the next reset starts from: pitch and yaw.
    Vec3 TPSStartRotation{0};
    float TPSMinimumFOV = 40;
    float TPSMaximumFOV = 60;
    float minimumScroll = 0, maximumScroll = 5;
    bool lookBack = false;

    // The top view.
    bool useOrthoForTopCamera = false;
    Vec3 topCameraAngle{45, 45, 0};
    float topCameraDistance = 100;
    float maximumZDistanceOffset = 10;
    float minimumOrtSize = 10, maximumOrtSize = 20;

    // Orbiting by touch or mouse.
    bool useOrbitInTPSCameraMode = true;
    bool useOrbitInHoodCameraMode = true;
    float orbitX = 0, orbitY = 0;
    float minOrbitY = -15, maxOrbitY = 70;
    float orbitXSpeed = 100, orbitYSpeed = 100;
    float orbitSmooth = 40;
    /// An orbit that is left alone returns once the car is under way.
    bool orbitReset = false;

    static void Describe(Description<TolvexCarCamera>& type);
    /// The scene's rigs, which are made when first asked for.
    static TolvexCarFixedCamera& fixedCamera();
    static TolvexCarCinematicCamera& cinematicCamera();

    /// The mode stays, unless it needs a mount that the car lacks.
    void SetTarget(TolvexCarControllerV* player);
    void RemoveTarget();
    /// To the next mode that is available.
    void ChangeCamera();
    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    void ResetCamera();
    void ToggleCamera(bool state) { isRendering = state; }
    void SetLookBack(bool state) { lookBack = state; }
    /// Orbits by a pointer's movement in pixels.
    void OnDrag(const Vec2& delta);
    void OnDrag(float x, float y);
    /// Eases distance and height to suit the objects' sizes added up; the followed car's when none is given.
    Routine AutoFocus(std::vector<Ref<SceneObject>> subjects = {});
    /// After a hitch or an unhitch: frames the followed car with its trailer, or gives back the view it had before.
    /// Another car's trailer changes nothing.
    void FollowHitch(const TolvexCarControllerV& car);
    /// Shakes the chase view.
    void Collision(const Contact& collision);
    /// A looser chase that trails the car's position. No mode uses it.
    void TPS2();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void AssembleRig();
    void HandleZvcPlayerCollision(TolvexCarControllerV& car, const Contact& collision);
    SceneObject* ActiveCar() const;
    bool IsAvailable(CameraMode mode) const;
    SceneObject* MountOf(CameraMode mode) const;
    void ClearMotion();
    void HangUnder(SceneObject* mount);

    void Inputs();
    void ORBIT();
    void RunMode(const SceneObject& car);
    void FPS(const SceneObject& car);
    void WHEEL();
    void FIXED();
    void CINEMATIC();
    void TOP(const SceneObject& car);

    // …Chase
    void TPS(const SceneObject& car);
    Quat FollowRotation();
    float FollowYaw(float yaw, float carYaw, bool looksBack, float smoothTime);
    float ChaseSmoothTime() const;
    void SettleShake();
    void OccludeRay();
    void DrawRay();
    std::optional<RaycastHit> FindObstruction() const;
    void FrameTrailer();
    void KeepFramingTheHitch();
    void Unframe();
    Routine EaseView(float distance, float height);

    CameraMode lastCameraMode = CameraMode::TPS;
    int cameraSwitchCount = 0;
    float autoChangeCameraTimer = 0;

    Quat TPSLastRotation{1, 0, 0, 0};  // before pitch and tilt
    float xVelocity = 0, yVelocity = 0, zVelocity = 0;
    Vec3 collisionPos{0};
    Quat collisionRot{1, 0, 0, 0};

    float orbitX_Smoothed = 0, orbitY_Smoothed = 0;
    float oldOrbitX = 0, oldOrbitY = 0;
    float orbitResetTimer = 0;

    // While the followed car's trailer is framed: the view from before, to go back to.
    Ref<TolvexCarTruckTrailer> framedTrailer;
    std::optional<std::pair<float, float>> unframedView;  // distance and height
    Routine focus;
};

}  // namespace Ovyn
