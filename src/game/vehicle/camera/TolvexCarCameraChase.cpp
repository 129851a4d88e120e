// The view from behind the car.
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GetFinal.h"
#include "game/vehicle/camera/CameraMounts.h"
#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/props/TolvexCarTruckTrailer.h"
#include "game/vehicle/settings/TolvexCarGetBounds.h"

namespace Ovyn {
namespace {

// Gives a smooth time of 1 + 500 = 501 s, long enough that the view hardly turns during a jump.
constexpr float kFreeFallDamping = -500;
constexpr float kShortestSmoothTime = 1e-4f;  // s: as good as a snap, and still something to divide by
constexpr float kOrbitSmoothTime = 0.025f;    // s
constexpr float kWidestViewSpeed = 150;       // km/h
constexpr float kClearance = 0.2f;            // m between the rig and what hides the car
constexpr float kShakingImpact = 5;           // m/s
constexpr float kDeepestImpactZoom = 15;      // degrees

constexpr float kFocusTime = 3;  // s
constexpr float kDistancePerExtent = 2.8f;
constexpr float kHeightPerExtent = 0.65f;

}  // namespace

void TolvexCarCamera::TPS(const SceneObject& car) {
    if (useOrbitInTPSCameraMode) ORBIT();
    // Stored without the pitch and tilt added below; otherwise they would enter the next frame's
    // damping and build up.
    TPSLastRotation = FollowRotation();

    const float zoomScroll = Clamp(0.0f, minimumScroll, maximumScroll);
    const float distance = TPSDistance + zoomScroll;
    const auto* extra = GetFinal<ChaseViewOffset>(car);
    // The offsets turn with the car, but the height is added along the world's up axis, so a car
    // that rolls or climbs does not swing it sideways.
    const Vec3 anchor =
        car.Position() + car.Rotation() * (TPSOffset + (extra ? extra->offset : Vec3())) + kUp * TPSHeight;
    const float slide = cameraTarget.localVelocity().x;
    // Leans against the sideways slide: up to 1 m/s with its square, beyond that in proportion.
    // With the defaults, a slide of 10 m/s gives 15 * 1.5 * 1 * 10 / -250 = -0.9 degrees.
    const float TPSTiltAngle = TPSTiltMaximum * TPSTiltMultiplier * Clamp(slide, -1, 1) * std::abs(slide) / -250;
    Node().SetPose(anchor - TPSLastRotation * kForward * distance,
                   TPSLastRotation * Euler(TPSPitch, 0, TPSYaw + TPSTiltAngle));

    SettleShake();
    targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, std::abs(cameraTarget.speed()) / kWidestViewSpeed);
    // Has to follow SetPose, as the line is cast to the rig's new position and may move it from
    // there.
    if (useOcclusion) OccludeRay();
}

// The default damping of 0.7 gives 0.3 s. Looking back gives zero, raised to the shortest time so
// that the view snaps round. Being in the air overrides both when TPSFreeFall is set.
float TolvexCarCamera::ChaseSmoothTime() const {
    float damping = lookBack ? 1 : TPSRotationDamping;
    if (TPSFreeFall && !cameraTarget.playerVehicle->isGrounded) damping = kFreeFallDamping;
    return std::max(1 - damping, kShortestSmoothTime);
}

Quat TolvexCarCamera::FollowRotation() {
    const TolvexCarControllerV& car = *cameraTarget.playerVehicle;
    // Any direction other than 1 counts as going backwards for the automatic turn.
    const bool looksBack = lookBack || (TPSAutoReverse && car.direction != 1);
    const float smoothTime = ChaseSmoothTime();
    const Vec3 own = EulerAngles(TPSLastRotation);
    const Vec3 aim = car.Node().EulerAngles();

    // Looking back flips the sign of the pitch, because a slope that rises ahead of the car falls
    // away behind it. An axis that is not locked is held at zero.
    float pitch =
        TPSLockX ? SmoothDampAngle(own.x, looksBack ? -aim.x : aim.x, xVelocity, smoothTime, Time::Delta()) : 0;
    // Replaces the damped pitch outright, since Inputs has already smoothed the orbit. The damping
    // above still runs and keeps its velocity up to date.
    if (useOrbitInTPSCameraMode && orbitY != 0) pitch = orbitY_Smoothed;
    const float yaw = FollowYaw(own.y, aim.y, looksBack, smoothTime);
    const float roll = TPSLockZ ? SmoothDampAngle(own.z, aim.z, zVelocity, smoothTime, Time::Delta()) : 0;
    return Euler(pitch, yaw, roll);
}

// An orbit takes precedence over looking back and uses its own short smooth time, so that it stays
// close to the hand. With the car at yaw 90, an orbit of 30 aims at 120 and looking back at 270.
// Without TPSLockY the orbit is measured from the world's axes.
float TolvexCarCamera::FollowYaw(float yaw, float carYaw, bool looksBack, float smoothTime) {
    if (useOrbitInTPSCameraMode && orbitX != 0) {
        const float aim = (TPSLockY ? carYaw : 0) + orbitX_Smoothed;
        return SmoothDampAngle(yaw, aim, yVelocity, kOrbitSmoothTime, Time::Delta());
    }
    const float aim = looksBack ? carYaw + 180 : carYaw;
    return TPSLockY ? SmoothDampAngle(yaw, aim, yVelocity, smoothTime, Time::Delta()) : 0;
}

// Needs a followed car. The line runs from the car's middle to the rig, and a hit on the car's own
// parts counts as none.
std::optional<RaycastHit> TolvexCarCamera::FindObstruction() const {
    const TolvexCarControllerV& car = *cameraTarget.playerVehicle;
    const auto hit = Physics::Linecast(car.Middle(), Node().Position(), occlusionLayerMask, Triggers::Ignore);
    return hit && !hit->Collider->Node().IsUnder(car.Node()) ? hit : std::nullopt;
}

// Only a reset, or the roadside view, clears the flag again.
void TolvexCarCamera::DrawRay() {
    if (FindObstruction()) ocluded = true;
}

void TolvexCarCamera::OccludeRay() {
    // Standing off along the surface normal keeps the rig out of the wall. The shift does not add
    // up, because TPS sets the pose anew each frame.
    if (const auto hit = FindObstruction()) Node().SetPosition(hit->Point + hit->Normal * kClearance);
}

void TolvexCarCamera::Collision(const Contact& collision) {
    if (!IsEnabled() || !isRendering || cameraMode != CameraMode::TPS || !TPSCollision) return;
    if (collision.Points.empty()) return;

    // A landing counts for little: only what comes across the view's up axis shakes it.
    const Vec3 normal = collision.Points[0].Normal;
    // The factor is 0 when the contact normal lies along the view's up axis and 1 when it is
    // square to it.
    const Vec3 velocity = collision.RelativeVelocity * (1 - std::abs(Dot(Node().Up(), normal)));
    if (std::abs(Dot(normal, velocity)) < kShakingImpact) return;

    // An impact of 15 m/s straight along the view gives 0.5, which means a shift of 2.5 m and a
    // pitch of 5 degrees. Shifts from several impacts add up until they fade, while the rotation
    // is replaced by the latest.
    const Vec3 collisionVector = Node().DirectionToLocal(velocity) / 30.0f;
    collisionPos -= collisionVector * 5.0f;
    collisionRot = Euler(Vec3(collisionVector.z, collisionVector.y, collisionVector.x) * -10.0f);
    // Counts from the angle shown now, not from the target, and uses the full impact speed without
    // the scaling above.
    targetFieldOfView = actualCamera->FieldOfView - std::min(Length(collision.RelativeVelocity), kDeepestImpactZoom);
}

// The pivot chases the jolt twice as fast as the jolt fades.
void TolvexCarCamera::SettleShake() {
    const float fade = 5 * Time::Delta();
    collisionPos = Lerp(collisionPos, Vec3(), fade);
    collisionRot = Lerp(collisionRot, Quat(), fade);
    pivot->SetLocalPosition(Lerp(pivot->LocalPosition(), collisionPos, 2 * fade));
    pivot->SetLocalRotation(Lerp(pivot->LocalRotation(), collisionRot, 2 * fade));
}

Routine TolvexCarCamera::AutoFocus(std::vector<Ref<SceneObject>> subjects) {
    // ActiveCar may be null, and null subjects are skipped. If no extent is left, the routine
    // returned is empty and the view stays as it is. Extents of 2 and 5 add up to 7, giving a
    // distance of 19.6 m and a height of 4.55 m.
    if (subjects.empty()) subjects.emplace_back(ActiveCar());
    float extent = 0;
    for (const SceneObject* subject : subjects) {
        if (subject) extent += TolvexCarGetBounds::MaxBoundsExtent(*subject);
    }
    return extent > 0 ? EaseView(kDistancePerExtent * extent, kHeightPerExtent * extent) : Routine();
}

Routine TolvexCarCamera::EaseView(float distance, float height) {
    for (float timer = kFocusTime; timer > 0; timer -= Time::Delta()) {
        TPSDistance = Lerp(TPSDistance, distance, 2 * Time::Delta());
        TPSHeight = Lerp(TPSHeight, height, 2 * Time::Delta());
        co_await NextFrame();
    }
    // The easing gets close to its goal without reaching it, so the last step sets the exact
    // values.
    TPSDistance = distance;
    TPSHeight = height;
}

void TolvexCarCamera::FollowHitch(const TolvexCarControllerV& car) {
    if (cameraTarget.playerVehicle.Get() != &car) return;
    // With TPSAutoFocus off, a hitched trailer takes the other branch, which also undoes an
    // earlier framing.
    if (car.attachedTrailer && TPSAutoFocus) {
        FrameTrailer();
    } else {
        Unframe();
    }
}

void TolvexCarCamera::FrameTrailer() {
    const TolvexCarControllerV& car = *cameraTarget.playerVehicle;
    // Saved once per framing: on a second call, distance and height may already be those of the
    // trailer view, and the original would be lost.
    if (!unframedView) unframedView = {TPSDistance, TPSHeight};
    framedTrailer = car.attachedTrailer;
    // Two easings at a time would pull the same distance and height towards different goals.
    focus.Stop();
    focus = AutoFocus({framedTrailer->Node(), car.Node()});
}

// Also when the hitch ended without a word, as when the trailer was destroyed.
void TolvexCarCamera::KeepFramingTheHitch() {
    const TolvexCarControllerV* car = cameraTarget.playerVehicle;
    // Unframe empties the remembered view, so this check, made each frame, starts the way back
    // just once.
    if (unframedView && (!car || !framedTrailer || car->attachedTrailer.Get() != framedTrailer.Get())) Unframe();
}

void TolvexCarCamera::Unframe() {
    framedTrailer = nullptr;
    if (!unframedView) return;
    focus.Stop();
    const auto [distance, height] = *std::exchange(unframedView, std::nullopt);
    focus = EaseView(distance, height);
}

void TolvexCarCamera::TPS2() {
    constexpr float kLongestLag = 15;  // m
    const SceneObject* car = ActiveCar();
    if (!car) return;

    const Vec3 behind = car->Position() - car->Forward() * TPSDistance + kUp * TPSHeight;
    const Vec3 aim = behind + car->Forward() * (cameraTarget.speed() / 15);
    const Vec3 from = Distance(Node().Position(), aim) > kLongestLag ? behind : Node().Position();
    Node().SetPosition(Lerp(from, aim, 3 * Time::Delta()));
    Node().LookAt(car->Position() + car->Rotation() * TPSOffset);
}

}  // namespace Ovyn
