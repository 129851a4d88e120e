#include "game/play/room/RemotePose.h"

namespace Ovyn {
namespace {

constexpr float kJumpDistance = 15;  // m from which a copy jumps instead of gliding
constexpr float kPullRate = 5;       // of the gap, each second

}  // namespace

void RemotePose::Write(Relay::Values& state, const SceneObject& object, const Vec3& velocity) {
    state.insert(state.end(), {object.Position(), object.Rotation(), velocity});
}

void RemotePose::Read(StateReader& state) {
    state.Read(correctPlayerPos, correctPlayerRot, currentVelocity);
    correctPlayerRot = Normalized(correctPlayerRot);
    updateTime = Time::Now();
    isFirstState = !std::exchange(hasHeard, true);
}

void RemotePose::RestAt(const Vec3& position, const Quat& rotation) {
    correctPlayerPos = position;
    correctPlayerRot = Normalized(rotation);
    currentVelocity = Vec3(0);
}

void RemotePose::Pull(SceneObject& copy) const {
    const bool isMoving = currentVelocity.x != 0 || currentVelocity.z != 0;
    if (Distance(copy.Position(), correctPlayerPos) >= kJumpDistance) {
        // The first state counts even at rest: its owner may have driven off and parked while this client was loading.
        if (isMoving || isFirstState) copy.SetPose(correctPlayerPos, correctPlayerRot);
    } else if (isMoving) {
        const Vec3 predicted = correctPlayerPos + currentVelocity * (Time::Now() - updateTime);
        const float share = Time::kPhysicsStep * kPullRate;
        copy.SetPose(Lerp(copy.Position(), predicted, share), Lerp(copy.Rotation(), correctPlayerRot, share));
    }
}

}  // namespace Ovyn
