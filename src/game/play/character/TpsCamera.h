#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {
class Camera;
}

namespace Ovyn::SimpleCharacterController {

/// Orbits the on-foot character, turned by the touch pad or, without one, by the mouse.
class TpsCamera final : public Component {
public:
    Ref<SceneObject> Target;
    Ref<Camera> Cam;  ///< The same object's when not set.
    Vec3 Offset;      ///< From the target to the point looked at.
    Vec2 YMinMax;     ///< The limits of the pitch.
    float Sensitivity = 1;
    float Distance = 5;  ///< m
    float x = 0;         ///< Yaw.
    float y = 0;         ///< Pitch.

    static void Describe(Description<TpsCamera>& type);

    void SetTarget(SceneObject* target);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Vec2 Turn() const;
};

}  // namespace Ovyn::SimpleCharacterController
