/*
 * Each frame the car's state is turned into a few signals, which go to the animator under the
 * parameter names set in the fields. Impacts come in between frames through the contact callback,
 * which only raises a signal for later frames to fade. The signals are kept up without an
 * animator; without a car controller no frame does anything.
 */
#include "game/vehicle/accessories/TolvexCarCharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Contact.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

constexpr float kFollowRate = 5;  // a second
constexpr float kSignalLevel = 0.5f;
// Forward speeds in m/s; between the two the driver stays as he is.
constexpr float kLookBackSpeed = -2;
constexpr float kLookAheadSpeed = -1;
constexpr float kAlarmingImpact = 2.5f;  // m/s

}  // namespace

void TolvexCarCharacterController::Describe(Description<TolvexCarCharacterController>& type) {
    OVYN_FIELDS(type, animator, driverSteeringParameter, driverShiftingGearParameter, driverDangerParameter,
                driverReversingParameter);
    OVYN_STATE(type, steerInput, directionInput, reversing, impactInput, gearInput);
}

void TolvexCarCharacterController::OnStart() {
    if (!animator) animator = Node().GetInChildren<Animator>();
    carController = Node().Get<TolvexCarControllerV>();
}

void TolvexCarCharacterController::OnFrame() {
    if (!carController) return;

    const float step = kFollowRate * Time::Delta();
    steerInput = Lerp(steerInput, carController->steerInput, step);
    // Fades by 5 a second, so a hit that set it to 1 stays above the 0.5 level for about a tenth
    // of a second.
    impactInput = Clamp01(impactInput - step);
    gearInput = carController->changingGear ? 1 : Clamp01(gearInput - step);
    directionInput = carController->LocalVelocity().z;
    // The limit depends on the last answer: reversing begins at -2 m/s and ends above -1, so at
    // -1.5 the flag keeps its value and does not flicker.
    reversing = directionInput <= (reversing ? kLookAheadSpeed : kLookBackSpeed);

    if (!animator) return;
    animator->SetBool(driverReversingParameter, reversing);
    animator->SetBool(driverDangerParameter, impactInput > kSignalLevel);
    animator->SetBool(driverShiftingGearParameter, gearInput > kSignalLevel);
    animator->SetFloat(driverSteeringParameter, steerInput);
}

void TolvexCarCharacterController::OnContactEnter(const Contact& contact) {
    if (Length(contact.RelativeVelocity) >= kAlarmingImpact) impactInput = 1;
}

}  // namespace Ovyn
