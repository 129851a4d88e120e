/*
 * Ties the car's parts to the engine's callbacks. OnCreate prepares body, tuning, wheels and
 * sounds, and OnStart then looks for the drift scoring. OnFrame handles inputs, damage, the
 * steering wheel model and drift detection, while OnPhysicsStep runs the drive, gearbox, assists
 * and downforce. The stages share their results through the car's public fields, so their order
 * within a step matters. The scoring last fed is remembered, so that a running drift can be ended
 * there even after the car has lost its driver or moved to another scoring.
 */
#include "game/vehicle/controller/TolvexCarControllerV.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/controller/DriftFeed.h"
#include "game/vehicle/props/TolvexCarTruckTrailer.h"
#include "game/vehicle/settings/TolvexCarGetBounds.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn {
namespace {

constexpr float kDriftSlip = 0.25f;            // mean sideways slip of the rear wheels, in radians
constexpr float kDriftAngleShare = 0.75f;      // of that slip
constexpr float kSlowestCounterSteer = 10;     // km/h
constexpr float kFastestDownforceSpeed = 300;  // m/s

}  // namespace

RigidBody* TolvexCarControllerV::rigid() const {
    // Until a body is found, every call searches again, and callers must expect null.
    if (!_rigid) _rigid = Node().Get<RigidBody>();
    return _rigid;
}

const std::vector<Ref<TolvexCarControllerV::Wheel>>& TolvexCarControllerV::allWheelColliders() const {
    // Dropping dead wheels can invalidate iterators, so avoid calling this inside a loop over its
    // own result. The search runs again only once the list is empty: a wheel added beside living
    // ones is not picked up.
    std::erase_if(_allWheelColliders, [](const Ref<Wheel>& wheel) { return !wheel; });
    if (_allWheelColliders.empty()) {
        const std::vector<Wheel*> wheels = Node().GetAllInChildren<Wheel>(Inactive::Include);
        _allWheelColliders.assign(wheels.begin(), wheels.end());
    }
    return _allWheelColliders;
}

Vec3 TolvexCarControllerV::LocalVelocity() const {
    const RigidBody* body = rigid();
    return body ? Node().DirectionToLocal(body->Velocity()) : Vec3();
}

void TolvexCarControllerV::OnCreate() {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    if (RigidBody* body = rigid()) body->MaxAngularVelocity = settings.maxAngularVelocity;
    gearShiftingThreshold = Clamp(gearShiftingThreshold, 0.25f, 1);
    engineInertia = Drivetrain::PlausibleInertia(engineInertia);
    RememberTorqueCurveValues();
    SetUpWheels();
    // Has to be read before physics steps begin, as `steerAngle` then holds the current lock
    // instead of the authored one.
    orgSteerAngle = steerAngle;
    allContactParticles = SceneObject::Create("All Contact Particles", &Node());
    CreateAudios();
    if (settings.runEngineAtAwake || externalController) StartEngine(true);
    // Only a car without an authored curve gets this one: 40 degrees at rest, 7 at 120 km/h and 5
    // at 200.
    if (steerAngleCurve.Keys.empty()) steerAngleCurve.Keys = {{0, 40}, {120, 7}, {200, 5}};
    // NetworkedCar does not derive from Component, so this casts across to the other base of the
    // same object. It gives null when there is no networked car.
    MyCarController = dynamic_cast<Component*>(Node().Get<NetworkedCar>());
}

void TolvexCarControllerV::SetUpWheels() {
    if (auto* first = Node().GetInChildren<WheelCollider>()) {
        const auto [threshold, below, above] = configureVehicleSubsteps;
        first->SetSubsteps({threshold, below, above});
    }

    const auto giveModel = [](Wheel* wheel, SceneObject* model) {
        // A model field left unset overwrites the wheel's own model with null.
        if (wheel) wheel->wheelModel = model;
    };
    giveModel(FrontLeftWheelCollider, FrontLeftWheelTransform);
    giveModel(FrontRightWheelCollider, FrontRightWheelTransform);
    giveModel(RearLeftWheelCollider, RearLeftWheelTransform);
    giveModel(RearRightWheelCollider, RearRightWheelTransform);
    // Extra wheels beyond the list of models keep whatever model they have.
    for (size_t i = 0; i < std::min(ExtraRearWheelsCollider.size(), ExtraRearWheelsTransform.size()); ++i) {
        giveModel(ExtraRearWheelsCollider[i], ExtraRearWheelsTransform[i]);
    }
}

void TolvexCarControllerV::OnEnable() {
    changingGear = false;
    currentGear = 0;
    // The starter's routine ended if the car was put away while it ran.
    engineStarting = starter.IsRunning();
}

void TolvexCarControllerV::OnDisable() {
    StopFeedingDrift();
}

void TolvexCarControllerV::OnStart() {
    ReportMissingPieces();
    CheckBehavior();
    const auto* networked = dynamic_cast<NetworkedCar*>(MyCarController.Get());
    // A car that is not networked keeps the manager it was given.
    if (networked) manager = networked->FindDriftManager();
}

void TolvexCarControllerV::ReportMissingPieces() const {
    const std::pair<bool, const char*> pieces[] = {
        {rigid() != nullptr, "a rigid body"},
        {COM != nullptr, "a centre of mass"},
        {HasFourWheels(), "one of its four wheels"},
        {ExtraRearWheelsTransform.size() >= ExtraRearWheelsCollider.size(), "the model of an extra wheel"},
    };
    for (const auto& [isThere, piece] : pieces) {
        if (!isThere) Log::Warning("{} lacks {}, and does without what needs it.", Node().Name, piece);
    }
}

bool TolvexCarControllerV::HasFourWheels() const {
    return FrontLeftWheelCollider && FrontRightWheelCollider && RearLeftWheelCollider && RearRightWheelCollider;
}

void TolvexCarControllerV::CheckBehavior() {
    if (!overrideBehavior) SetBehavior(*this);
}

void TolvexCarControllerV::OnFrame() {
    ProcessInputs();
    ReverseAutomatically();
    PlayWindAndBrakes();
    RecoverFromRollOver();
    if (useDamage) {
        damage.UpdateRepair();
        damage.UpdateDamage();
    }
    TurnSteeringWheelModel();
    indicatorTimer += Time::Delta();
    TrackLaunch();
    DetectDrift();
}

void TolvexCarControllerV::OnPhysicsStep() {
    RigidBody* body = rigid();
    // The stages below that take the body by reference rely on this check.
    if (!body) return;

    RefreshTorqueCurve();
    RefreshGears();
    poweredWheels = static_cast<int>(std::ranges::count_if(allWheelColliders(), &Wheel::canPower));
    // Carries no sign: 10 m/s backwards also gives 36 km/h. Code that needs the direction of
    // travel has to use LocalVelocity.
    speed = Length(body->Velocity()) * kKmhPerMps;
    UpdateSteerAngle();
    RunEngine();
    UpdateReversePermission();
    PlayEngineSounds();
    DriveWheels();
    if (canControl && !gears.empty()) {
        ShiftAutomatically();
        WorkClutch();
    }
    PlayReversingBeeper();
    ApplyAntiRollBars(*body);
    isGrounded = std::ranges::any_of(allWheelColliders(), &Wheel::isGrounded);
    RevLimiter();
    RunSupplies();
    ApplyAssists(*body);
    PressDown(*body);
}

void TolvexCarControllerV::PressDown(RigidBody& body) {
    // Set again in each step, so moving the COM object while driving takes effect.
    if (COM) body.SetCenterOfMass(OffsetWithin(Node(), *COM));
    // Only forward motion presses the car down. At 40 m/s the default 25 gives 1000 N, and in
    // reverse the clamp gives 0.
    body.AddForce(-Node().Up() * downForce * Clamp(LocalVelocity().z, 0, kFastestDownforceSpeed));
}

void TolvexCarControllerV::TurnSteeringWheelModel() {
    if (!SteeringWheel) return;
    // Each frame turns the wheel from this first rotation, so the turns do not add up.
    if (!orgSteeringWheelRot) orgSteeringWheelRot = SteeringWheel->LocalRotation();

    constexpr Vec3 kAxes[] = {kRight, kUp, kForward};
    const Vec3 axis = kAxes[Clamp(static_cast<int>(steeringWheelRotateAround), 0, 2)];
    // Half input at a lock of 40 degrees turns the model by -220 degrees with the default
    // multiplier of 11.
    const float turn = steerInput * steerAngle * -steeringWheelAngleMultiplier;
    SteeringWheel->SetLocalRotation(*orgSteeringWheelRot * AngleAxis(turn, axis));
}

void TolvexCarControllerV::DetectDrift() {
    if (!HasFourWheels()) return;

    // The slips keep their signs, so opposite slips of the two wheels cancel out.
    const float slip =
        (RearLeftWheelCollider->wheelSlipAmountSideways + RearRightWheelCollider->wheelSlipAmountSideways) / 2;
    driftingNow = std::abs(slip) > kDriftSlip;
    // A mean slip of 0.4 at 50 km/h gives an angle of 0.3; at 10 km/h or less it stays 0.
    driftAngle = driftingNow && speed > kSlowestCounterSteer ? slip * kDriftAngleShare : 0;

    DriftFeed* feed = ActiveDriftFeed();
    // Ends the drift at the previous scoring before the new one hears anything. It also runs when
    // there is no feed any more, as after the driver got out.
    if (fedDriftManager.Get() != (feed ? manager.Get() : nullptr)) StopFeedingDrift();
    if (!feed) return;
    fedDriftManager = manager;
    driftingNow ? feed->StartDrfit() : feed->StopDrift();
    feed->isDriftingTemp = driftingNow;
    feed->speed = speed;
}

// The scoring hears of a car only while it is driven here: when the driver gets out, the car is put away or destroyed,
// or another scoring takes over, the running drift ends as if the slide had ended at that moment.
void TolvexCarControllerV::StopFeedingDrift() {
    // The reference is cleared before the scoring is called, so a second call finds nothing to
    // stop. If the scoring is already destroyed, the cast yields null and nothing happens.
    auto* feed = dynamic_cast<DriftFeed*>(std::exchange(fedDriftManager, nullptr).Get());
    if (!feed) return;
    feed->isDriftingTemp = false;
    feed->StopDrift();
}

// An object keeps its type for life, and its id is never given to another: the cast holds while the reference names it.
template <class T>
T* TolvexCarControllerV::CastOf<T>::Of(const Ref<Component>& ref) {
    Component* target = ref.Get();
    if (!target) return nullptr;
    // A failed cast is remembered as well, so an object of the wrong type is not cast again in
    // each frame.
    if (from != ref.Id()) {
        from = ref.Id();
        to = dynamic_cast<T*>(target);
    }
    return to;
}

DriftFeed* TolvexCarControllerV::ActiveDriftFeed() const {
    if (!manager) return nullptr;
    const NetworkedCar* networked = networkedCar.Of(MyCarController);
    // Yields null for a car that is not networked, is driven elsewhere, or has a manager that is
    // no DriftFeed.
    return networked && networked->IsDrivenHere() ? driftFeed.Of(manager) : nullptr;
}

void TolvexCarControllerV::PreviewSmokeParticle(bool state) {
    canControl = state;
    // A kinematic body ignores forces, so the car stays in place while it can be controlled.
    // Passing false frees the body but also takes control away.
    if (RigidBody* body = rigid()) body->IsKinematic = state;
}

void TolvexCarControllerV::DetachTrailer() {
    if (attachedTrailer) attachedTrailer->DetachTrailer();
}

void TolvexCarControllerV::OnDestroy() {
    // Raised first, while the car and all below it can still be read. Listeners must not keep the
    // reference.
    OnRUZPlayerDestroyed.Raise(*this);
    // In the hood and wheel views the camera rig hangs under the car, and must outlive it.
    if (auto* rig = Node().GetInChildren<TolvexCarCamera>(Inactive::Include)) rig->Node().SetParent(nullptr);
}

}  // namespace Ovyn
