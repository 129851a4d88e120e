#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class Camera;
class TolvexCarControllerV;

/// A place on a car under which the vehicle camera can hang. It may be a body of its own, sprung by a joint.
class CameraMount : public Component {
public:
    /// Restarts the interpolation of the mount's body, which would otherwise trail the car.
    Routine FixShake();
};

class TolvexCarHoodCamera : public CameraMount {
public:
    static void Describe(Description<TolvexCarHoodCamera>& type);

    /// Connects a loose joint to the car; without a car, joint and body are removed.
    void CheckConnecter();
    /// For authoring: hangs the joint on the car so that it does not pull on it.
    void Reset();

private:
    void OnCreate() override { CheckConnecter(); }
};

class TolvexCarWheelCamera : public CameraMount {};

/// On a tall car: moves the chase view so that it sees over the roof.
class ChaseViewOffset final : public Component {
public:
    Vec3 offset;  ///< m along the car's axes

    static void Describe(Description<ChaseViewOffset>& type) { OVYN_FIELDS(type, offset); }
};

/// A rear-view mirror: the camera on its object, left and right swapped, on while the car can be driven.
class TolvexCarMirror : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Ref<Camera> cam;
    Ref<TolvexCarControllerV> carController;
};

}  // namespace Ovyn
