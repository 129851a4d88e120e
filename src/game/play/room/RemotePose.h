#pragma once

#include "game/online/network/NetworkView.h"

namespace Ovyn {

/// Where another client last said that its car or character is, and the pull of the local copy toward there.
class RemotePose {
public:
    static void Write(Relay::Values& state, const SceneObject& object, const Vec3& velocity);
    void Read(StateReader& state);

    /// Ends the pull until the next state arrives.
    void RestAt(const Vec3& position, const Quat& rotation);
    /// One physics step's worth.
    void Pull(SceneObject& copy) const;
    /// The position last heard, or where the pull was last ended.
    const Vec3& Position() const { return correctPlayerPos; }

private:
    Vec3 correctPlayerPos;
    Quat correctPlayerRot;
    Vec3 currentVelocity;
    float updateTime = 0;
    bool hasHeard = false;
    bool isFirstState = false;
};

}  // namespace Ovyn
