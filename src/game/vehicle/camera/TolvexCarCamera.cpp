/*
 * Moves a camera rig around one followed car in six modes. A frame reads the orbit input and eases
 * the field of view, a physics step tests whether something hides the car, and the late frame runs
 * the current mode and then handles switching. Switching just writes cameraMode: the late frame
 * compares it with the mode it saw last and calls ResetCamera, which hangs the rig under the new
 * mode's mount and clears shake, orbit and the occlusion flag. The view that a trailer changes is
 * remembered and given back when the hitch or the target ends.
 */
#include "game/vehicle/camera/TolvexCarCamera.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchControls.h"
#include "game/vehicle/camera/CameraMounts.h"
#include "game/vehicle/camera/TolvexCarCinematicCamera.h"
#include "game/vehicle/camera/TolvexCarFixedCamera.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

using Mode = TolvexCarCamera::CameraMode;

// Has to equal the number of CameraMode values: the cycle wraps at it, and the table in
// ResetCamera is indexed by mode.
constexpr int kModeCount = 6;
constexpr float kAutoChangeInterval = 10;  // s
constexpr float kZoomRate = 5;             // a second
constexpr float kTouchOrbit = 0.4f;        // degrees for each unit of the axis
constexpr float kMouseOrbit = 1.2f;
constexpr float kOrbitHold = 2;             // s that an untouched orbit stays
constexpr float kOrbitReturnSpeed = 25;     // km/h
constexpr float kWidestTopViewSpeed = 100;  // km/h
constexpr float kRoadsideFov = 60;
constexpr float kCinematicFov = 30;

void CentreOnParent(SceneObject& object) {
    object.SetLocalPosition(Vec3());
    object.SetLocalRotation(Quat());
}

}  // namespace

void TolvexCarCamera::CameraTarget::Describe(Description<CameraTarget>& type) {
    OVYN_FIELDS(type, playerVehicle);
}

TolvexCarHoodCamera* TolvexCarCamera::CameraTarget::hoodCamera() const {
    return playerVehicle ? playerVehicle->Node().GetInChildren<TolvexCarHoodCamera>() : nullptr;
}

TolvexCarWheelCamera* TolvexCarCamera::CameraTarget::wheelCamera() const {
    return playerVehicle ? playerVehicle->Node().GetInChildren<TolvexCarWheelCamera>() : nullptr;
}

float TolvexCarCamera::CameraTarget::speed() const {
    return playerVehicle ? playerVehicle->speed : 0;
}

Vec3 TolvexCarCamera::CameraTarget::localVelocity() const {
    return playerVehicle ? playerVehicle->LocalVelocity() : Vec3();
}

void TolvexCarCamera::Describe(Description<TolvexCarCamera>& type) {
    OVYN_FIELDS(type, cameraTarget, isRendering, actualCamera, pivot, cameraMode, useHoodCameraMode, useWheelCameraMode,
                useFixedCameraMode, useCinematicCameraMode, useTopCameraMode, useAutoChangeCamera, hoodCameraFOV,
                wheelCameraFOV, useOcclusion, occlusionLayerMask);
    OVYN_FIELDS(type, TPSLockX, TPSLockY, TPSLockZ, TPSFreeFall, TPSAutoFocus, TPSAutoReverse, TPSCollision,
                TPSDistance, TPSHeight, TPSOffset, TPSRotationDamping, TPSTiltMaximum, TPSTiltMultiplier, TPSYaw,
                TPSPitch, TPSStartRotation, TPSMinimumFOV, TPSMaximumFOV, minimumScroll, maximumScroll);
    OVYN_FIELDS(type, useOrthoForTopCamera, topCameraAngle, topCameraDistance, maximumZDistanceOffset, minimumOrtSize,
                maximumOrtSize);
    OVYN_FIELDS(type, useOrbitInTPSCameraMode, useOrbitInHoodCameraMode, minOrbitY, maxOrbitY, orbitXSpeed, orbitYSpeed,
                orbitSmooth, orbitReset);
    OVYN_STATE(type, Instance, targetFieldOfView, ocluded, lookBack, orbitX, orbitY, cameraSwitchCount);
    type.Method("SetTarget", &TolvexCarCamera::SetTarget);
    type.Method("RemoveTarget", &TolvexCarCamera::RemoveTarget);
    type.Method("ChangeCamera", static_cast<void (TolvexCarCamera::*)()>(&TolvexCarCamera::ChangeCamera));
    type.Method("ToggleCamera", &TolvexCarCamera::ToggleCamera);
    type.Method("SetLookBack", &TolvexCarCamera::SetLookBack);
}

TolvexCarFixedCamera& TolvexCarCamera::fixedCamera() {
    return *TolvexCarFixedCamera::Instance();
}

TolvexCarCinematicCamera& TolvexCarCamera::cinematicCamera() {
    return *TolvexCarCinematicCamera::Instance();
}

void TolvexCarCamera::OnCreate() {
    Instance = this;
    AssembleRig();
}

// Takes what already hangs on the rig, even an inactive camera, and creates what is lacking. If
// the pivot is already set, the camera stays where it is in the hierarchy.
void TolvexCarCamera::AssembleRig() {
    actualCamera = Node().GetInChildren<Camera>(Inactive::Include);
    if (!actualCamera) actualCamera = SceneObject::Create("Camera", &Node()).Add<Camera>();
    if (pivot) return;

    pivot = Node().Find("Pivot");
    if (!pivot) pivot = SceneObject::Create("Pivot", &Node());
    CentreOnParent(*pivot);
    actualCamera->Node().SetParent(pivot);
}

void TolvexCarCamera::OnEnable() {
    TolvexCarControllerV::OnZVCPlayerCollision.Subscribe(*this, &TolvexCarCamera::HandleZvcPlayerCollision);
}

void TolvexCarCamera::OnDisable() {
    TolvexCarControllerV::OnZVCPlayerCollision.Unsubscribe(*this);
}

void TolvexCarCamera::HandleZvcPlayerCollision(TolvexCarControllerV&, const Contact& collision) {
    Collision(collision);
}

// A trailer's view belongs to the car that tows it: another car is followed from the view the rig had before.
void TolvexCarCamera::SetTarget(TolvexCarControllerV* player) {
    // The easing has to stop before the old view is put back, or its next step would move distance
    // and height again. Setting the same car once more skips this and keeps the remembered view.
    if (cameraTarget.playerVehicle.Get() != player) {
        focus.Stop();
        if (unframedView) std::tie(TPSDistance, TPSHeight) = *std::exchange(unframedView, std::nullopt);
        framedTrailer = nullptr;
    }
    cameraTarget = {player};
    // Comes after the assignment, because FollowHitch ignores a car that is not the target.
    if (player) FollowHitch(*player);
    ResetCamera();
}

void TolvexCarCamera::RemoveTarget() {
    Node().SetParent(nullptr);
    cameraTarget.playerVehicle = nullptr;
    // With the target gone, this starts easing back to the view from before a trailer was framed.
    KeepFramingTheHitch();
}

SceneObject* TolvexCarCamera::ActiveCar() const {
    const TolvexCarControllerV* car = cameraTarget.playerVehicle;
    return car && car->Node().IsActive() ? &car->Node() : nullptr;
}

void TolvexCarCamera::OnFrame() {
    // Stands before the early return, so that the end of a hitch is noticed even with rendering
    // off or no car.
    KeepFramingTheHitch();
    SetActive(actualCamera, isRendering);
    if (!isRendering || !cameraTarget.playerVehicle) return;
    Inputs();
    // Closes a share of the gap, not a fixed step: at 60 frames a second, 5 / 60 or about 8 % each
    // frame.
    actualCamera->FieldOfView = Lerp(actualCamera->FieldOfView, targetFieldOfView, kZoomRate * Time::Delta());
}

void TolvexCarCamera::OnPhysicsStep() {
    // The ray is cast in every mode, whatever useOcclusion says; the modes that read the flag
    // check that setting themselves.
    if (ActiveCar()) DrawRay();
}

void TolvexCarCamera::OnLateFrame() {
    const SceneObject* car = ActiveCar();
    // A time scale of zero also skips the key and the timer below, so the mode cannot be cycled
    // here while time stands still.
    if (!car || Time::Scale() <= 0) return;

    RunMode(*car);
    // Compared after the mode has run, since WHEEL and CINEMATIC can fall back to TPS in there and
    // need their reset in the same frame. The last mode is stored after the reset, which may
    // itself replace FPS or WHEEL by TPS; stored earlier, it would cause a second reset.
    if (cameraMode != lastCameraMode) ResetCamera();
    lastCameraMode = cameraMode;

    autoChangeCameraTimer += Time::Delta();
    if (useAutoChangeCamera && autoChangeCameraTimer > kAutoChangeInterval) {
        autoChangeCameraTimer = 0;
        ChangeCamera();
    }
    if (Input::WasPressed(Key::C)) ChangeCamera();
}

void TolvexCarCamera::RunMode(const SceneObject& car) {
    switch (cameraMode) {
        case Mode::TPS: return TPS(car);
        case Mode::FPS: return FPS(car);
        case Mode::WHEEL: return WHEEL();
        case Mode::FIXED: return FIXED();
        case Mode::CINEMATIC: return CINEMATIC();
        case Mode::TOP: return TOP(car);
    }
}

// The position comes from the mount that is the rig's parent. The rotation is set from the car
// instead, so a mount that swings on its joint does not turn the view.
void TolvexCarCamera::FPS(const SceneObject& car) {
    if (useOrbitInHoodCameraMode) ORBIT();
    const Quat glance = useOrbitInHoodCameraMode ? Euler(orbitY_Smoothed, orbitX_Smoothed, 0) : Quat();
    Node().SetRotation(car.Rotation() * glance);
}

// The mount supplies the whole pose, which leaves just the fallback. The reset that follows the
// change of mode clears the flag.
void TolvexCarCamera::WHEEL() {
    if (useOcclusion && ocluded) cameraMode = Mode::TPS;
}

void TolvexCarCamera::FIXED() {
    TolvexCarFixedCamera& roadside = fixedCamera();
    if (roadside.Node().Parent()) roadside.Node().SetParent(nullptr);
    // Taking the flag down while reading it makes one sighting ask for one new position, not one
    // every frame until the next reset.
    if (useOcclusion && std::exchange(ocluded, false)) roadside.ChangePosition();
}

void TolvexCarCamera::CINEMATIC() {
    const TolvexCarCinematicCamera& cinematic = cinematicCamera();
    if (cinematic.Node().Parent()) cinematic.Node().SetParent(nullptr);
    targetFieldOfView = cinematic.targetFOV;
    if (useOcclusion && ocluded) cameraMode = Mode::TPS;
}

// The rig sits at the point looked at, and the pivot holds the camera back from it along the view.
// At 50 km/h pace is 0.5, so with the defaults the size is 15 and the point lies 5 m ahead of the
// car.
void TolvexCarCamera::TOP(const SceneObject& car) {
    const float pace = Clamp01(std::abs(cameraTarget.speed()) / kWidestTopViewSpeed);
    targetFieldOfView = Lerp(minimumOrtSize, maximumOrtSize, pace);
    actualCamera->Orthographic = useOrthoForTopCamera;
    actualCamera->OrthographicSize = targetFieldOfView;
    Node().SetPose(car.Position() + car.Forward() * (maximumZDistanceOffset * pace), Euler(topCameraAngle));
    pivot->SetLocalPosition({0, 0, -topCameraDistance});
}

void TolvexCarCamera::Inputs() {
    const Vec2 turn = TouchControls::HasAxis("TouchPad-X")
                          ? Vec2(TouchControls::Axis("TouchPad-X"), TouchControls::Axis("TouchPad-Y")) * kTouchOrbit
                          : Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")) * kMouseOrbit;
    orbitX += turn.x;
    // Also bounds the pitch that OnDrag added without a limit. Yaw is left free to run past a full
    // turn.
    orbitY = Clamp(orbitY - turn.y, minOrbitY, maxOrbitY);
    orbitX_Smoothed = Lerp(orbitX_Smoothed, orbitX, orbitSmooth * Time::Delta());
    orbitY_Smoothed = Lerp(orbitY_Smoothed, orbitY, orbitSmooth * Time::Delta());
}

void TolvexCarCamera::OnDrag(const Vec2& delta) {
    // With the default speeds, 50 pixels become 0.5 and turn the orbit by 0.5 * 100 / 10 = 5
    // degrees.
    OnDrag(delta.x / 100, delta.y / 100);
}

void TolvexCarCamera::OnDrag(float x, float y) {
    orbitX += x * orbitXSpeed / 10;
    orbitY -= y * orbitYSpeed / 10;
    orbitResetTimer = 0;
}

void TolvexCarCamera::ORBIT() {
    // Comparing with the values of the last call catches any movement, whether it came from Inputs
    // or OnDrag. Both angles go back to exactly zero on return, which the chase view takes as the
    // sign to follow the car again.
    if (orbitX != oldOrbitX || orbitY != oldOrbitY) orbitResetTimer = kOrbitHold;
    oldOrbitX = orbitX;
    oldOrbitY = orbitY;
    if (orbitResetTimer > 0) orbitResetTimer -= Time::Delta();
    if (orbitReset && cameraTarget.speed() >= kOrbitReturnSpeed && orbitResetTimer <= 0) orbitX = orbitY = 0;
}

// The cycle follows its own count, so it goes on where it was after a fall back to the chase view.
void TolvexCarCamera::ChangeCamera() {
    do {
        cameraSwitchCount = (cameraSwitchCount + 1) % kModeCount;
        cameraMode = static_cast<Mode>(cameraSwitchCount);
    } while (!IsAvailable(cameraMode));
}

bool TolvexCarCamera::IsAvailable(CameraMode mode) const {
    switch (mode) {
        case Mode::FPS: return useHoodCameraMode && cameraTarget.hoodCamera();
        case Mode::WHEEL: return useWheelCameraMode && cameraTarget.wheelCamera();
        case Mode::FIXED: return useFixedCameraMode;
        case Mode::CINEMATIC: return useCinematicCameraMode;
        case Mode::TOP: return useTopCameraMode;
        default: return true;
    }
}

void TolvexCarCamera::ResetCamera() {
    // A rig can be given a target before it has ever been active.
    if (!actualCamera || !pivot) AssembleRig();
    // Written on every reset, so that leaving the roadside view also withdraws its permission to
    // track.
    fixedCamera().canTrackNow = cameraMode == Mode::FIXED;
    ClearMotion();

    SceneObject* mount = MountOf(cameraMode);
    // FPS and WHEEL need a mount on the car. For TPS and TOP a null mount is normal and leaves the
    // rig without a parent.
    if (!mount && (cameraMode == Mode::FPS || cameraMode == Mode::WHEEL)) cameraMode = Mode::TPS;
    HangUnder(mount);

    // In the order of CameraMode, and read after the fallback above, so that a mode replaced by
    // TPS gets the chase angle.
    const float fieldsOfView[kModeCount] = {TPSMinimumFOV, hoodCameraFOV, wheelCameraFOV,
                                            kRoadsideFov,  kCinematicFov, minimumOrtSize};
    targetFieldOfView = fieldsOfView[Clamp(static_cast<int>(cameraMode), 0, kModeCount - 1)];
    // The hood camera exists here: without one, the mode would have become TPS above.
    if (cameraMode == Mode::FPS) cameraTarget.hoodCamera()->FixShake();
    // ClearMotion has just centred the pivot and turned the orthographic view off, so the top view
    // is set up again at once.
    if (cameraMode == Mode::TOP && ActiveCar()) TOP(*ActiveCar());
}

void TolvexCarCamera::ClearMotion() {
    collisionPos = Vec3();
    collisionRot = Quat();
    CentreOnParent(actualCamera->Node());
    CentreOnParent(*pivot);
    // The start rotation is used up by one reset. With (20, 90, 0) the orbit begins at pitch 20
    // and yaw 90, and the reset after that begins at zero. The smoothed angles are not touched and
    // ease over from where they were.
    orbitX = TPSStartRotation.y;
    orbitY = TPSStartRotation.x;
    TPSStartRotation = Vec3();
    actualCamera->Orthographic = false;
    ocluded = false;
}

SceneObject* TolvexCarCamera::MountOf(CameraMode mode) const {
    const auto objectOf = [](const Component* mount) { return mount ? &mount->Node() : nullptr; };
    switch (mode) {
        case Mode::FPS: return objectOf(cameraTarget.hoodCamera());
        case Mode::WHEEL: return objectOf(cameraTarget.wheelCamera());
        case Mode::FIXED: return &fixedCamera().Node();
        case Mode::CINEMATIC: return cinematicCamera().pivot;
        default: return nullptr;
    }
}

void TolvexCarCamera::HangUnder(SceneObject* mount) {
    Node().SetParent(mount);
    // Without a parent, a local pose of zero would throw the rig to the world's origin.
    if (mount) CentreOnParent(Node());
}

}  // namespace Ovyn
