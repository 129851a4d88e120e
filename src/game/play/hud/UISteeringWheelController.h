#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Ovyn {

/// The on-screen steering wheel: a finger turns it, and it swings back when let go.
class UISteeringWheelController : public Component, public PressListener, public DragListener {
public:
    float Input = 0;                              ///< -1..1, in hundredths
    float SteeringWheelAngle = 0;                 ///< degrees, clockwise
    float SteeringWheelCenterDeadZoneRadius = 5;  ///< px
    float SteeringWheelMaximumSteerAngle = 270;
    float SteeringWheelResetPosSpeed = 20;  ///< degrees a frame

    static void Describe(Description<UISteeringWheelController>& type);

    float GetSteeringWheelInput() const;
    bool IsSteeringWheelPressed() const { return steeringWheelPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { steeringWheelTouchPos = event.Position; }
    void OnPointerUp(const PointerEvent&) override { steeringWheelPressed = false; }

private:
    void OnFrame() override;
    void OnDisable() override;

    Vec2 TouchOffset() const;
    void FollowFinger();

    Vec2 steeringWheelTouchPos;
    float steeringWheelTempAngle = 0;
    bool steeringWheelPressed = false;
};

}  // namespace Ovyn
