#pragma once

#include "engine/ui/Pointer.h"

namespace Ovyn {

/// Circles a target by itself, and follows a drag. Angles are degrees.
class TolvexCarCameraCarSelection : public Component {
public:
    Ref<SceneObject> target;
    float distance = 10;
    float xSpeed = 250;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;

    static void Describe(Description<TolvexCarCameraCarSelection>& type);
    /// Takes off one whole turn, if there is one, before it clamps.
    static float ClampAngle(float angle, float min, float max);

    void OnDrag(const PointerEvent& event);

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Place();

    float x = 0;  // yaw
    float y = 0;  // pitch
    bool selfTurn = true;
    float selfTurnTime = 0;
};

}  // namespace Ovyn
