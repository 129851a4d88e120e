#pragma once

#include "game/common/TolvexSingleton.h"

namespace Ovyn {

class TolvexCarControllerV;

/// The roadside view: it watches the car go by, and jumps ahead of it when it is too far away or hidden.
class TolvexCarFixedCamera : public TolvexSingleton<TolvexCarFixedCamera> {
public:
    float maxDistance = 50;  ///< m
    float minimumFOV = 20;   ///< with the car far away
    float maximumFOV = 60;
    /// Set by the vehicle camera while it hangs here.
    bool canTrackNow = false;

    static void Describe(Description<TolvexCarFixedCamera>& type);

    void ChangePosition();

private:
    void OnLateFrame() override;
    TolvexCarControllerV* TrackedCar() const;
};

}  // namespace Ovyn
