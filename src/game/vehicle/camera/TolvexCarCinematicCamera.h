#pragma once

#include "game/common/TolvexSingleton.h"

namespace Ovyn {

/// The view from the front: it runs ahead of the car, looking back at it.
class TolvexCarCinematicCamera : public TolvexSingleton<TolvexCarCinematicCamera> {
public:
    /// Where the vehicle camera hangs; made when it is not set.
    Ref<SceneObject> pivot;
    float targetFOV = 60;
    Vec3 targetOffset{0, 1, 0};

    static void Describe(Description<TolvexCarCinematicCamera>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Takes its place, after that share of the turn towards the car.
    void Follow(float turnShare);
};

/// Hands its field of view to the cinematic rig above it, so that an animation of the pivot can zoom too.
class TolvexCarFOVForCinematicCamera : public Component {
public:
    float FOV = 30;

    static void Describe(Description<TolvexCarFOVForCinematicCamera>& type) { OVYN_FIELDS(type, FOV); }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<TolvexCarCinematicCamera> cinematicCamera;
};

}  // namespace Ovyn
