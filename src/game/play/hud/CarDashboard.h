#pragma once

#include <string>

#include "game/common/Instancer.h"
#include "game/common/text/LocalizedString.h"

namespace Ovyn {

class Button;
class Image;
class Label;
class TolvexCarCamera;
class TolvexCarControllerV;
class UISteeringWheelController;

namespace VehicleController {
class CarController;
}

/// The gauges of the car that the player last sat in, and the driving controls that the settings ask for.
/// Every element is optional.
class CarDashboard : public Common::Instancer<CarDashboard> {
public:
    Ref<VehicleController::CarController> PlayerCar;
    Ref<Button> CarChangeCameraBttn;
    Ref<TolvexCarCamera> CarCamera;

    Ref<SceneObject> RpmNeedle;
    Ref<Image> RpmFill;
    float RpmNeedleAngleDivider = 31;  ///< rpm for one degree

    Ref<SceneObject> SpeedNeedle;
    Ref<Label> SpeedLabel;
    /// In the words of the settings screen's speed units.
    LocalizedString KmhSpeedFormat{"{0}<size=18>كم/س</size>", "{0}<size=18>km/h</size>"};
    LocalizedString MphSpeedFormat{"{0}<size=18>ميل/س</size>", "{0}<size=18>mph</size>"};

    Ref<Image> NosFill;
    Ref<Label> GearLabel;
    Ref<SceneObject> ManualGearUIGroup;
    Ref<SceneObject> BrakeBttn;
    Ref<SceneObject> GyroBrakeBttn;
    Ref<SceneObject> SteeringButtons;
    Ref<UISteeringWheelController> SteeringWheel;

    static void Describe(Description<CarDashboard>& type);

    /// Binds the gauges and the car camera.
    void SetPlayerCar(VehicleController::CarController* car);
    void UpdateCarControls();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    TolvexCarControllerV* Controller() const;
    void ShowRevs(float engineRpm);
    void ShowSpeed(float kmh);
    void DoubleNitrous();

    float rpmNeedleRotation = 0;
    float kmhNeedleRotation = 0;
};

}  // namespace Ovyn
