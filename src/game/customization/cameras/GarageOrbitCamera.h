#pragma once

#include <string>

#include "game/customization/cameras/OrbitCamera.h"

namespace Ovyn {

/// The garage's main camera. A flick gives it a velocity that dies down, so the car keeps turning for a while.
class GarageOrbitCamera : public OrbitCamera {
public:
    float InitialAngleX = 0;
    float InitialAngleY = 0;
    float XLimitOffset = 0;
    bool InvertAxisX = false;
    bool InvertAxisY = false;
    bool InvertAxisZoom = false;
    float DampeningX = 0.9f;
    float DampeningY = 0.9f;
    bool MouseControl = true;
    bool ClickToRotate = true;
    std::string MouseAxisZoom = "Mouse ScrollWheel";
    bool AutoRotateOn = false;
    float AutoRotateSpeed = 0.1f;
    bool AutoRotateReverse = false;
    /// Leaves the yaw velocity undamped.
    bool SpinEnabled = false;
    float MaxSpinSpeed = 3;

    GarageOrbitCamera();
    static void Describe(Description<GarageOrbitCamera>& type);

    void Init();
    /// Back to the pose that it started with, at rest.
    void ResetInitialValue();
    /// Turns by the initial angles from wherever it is.
    void ResetValues();
    /// With `min` it leaves `SidePanelShare` of the screen to a side panel: the right one in English, the left in
    /// Arabic.
    void UpdateViewportWidth(bool min);
    /// A third of the screen's width; on a screen narrower than 16:9, enough for the panel's controls.
    static float SidePanelShare();

private:
    void OnStart() override { Init(); }
    void OnFrame() override;

    void TakeInput();
    void Turn();
    void TurnInWorld(const Quat& turn) { Node().SetRotation(turn * Node().Rotation()); }
    void Damp();
    void RemoveRoll();

    float xVelocity = 0;
    float yVelocity = 0;
    Quat orgRotation;
    Vec3 orgPosition;
};

}  // namespace Ovyn
