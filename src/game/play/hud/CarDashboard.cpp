/*
 * Polls the controller of the bound car on every fifth frame and writes its revs, speed, nitrous
 * and gear to the gauges. Events drive the rest: a settings change switches the groups of driving
 * controls, a button click changes the camera, and a watched rewarded prompt doubles the nitrous.
 * PlayerCar links these paths, and while it is null the gauges keep their last reading.
 */
#include "game/play/hud/CarDashboard.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/settings/GameSettings.h"
#include "game/play/car/CarController.h"
#include "game/play/hud/UISteeringWheelController.h"
#include "game/play/prompts/InGameRewardedPopup.h"
#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/widgets/settings/SettingsControllers.h"

namespace Ovyn {
namespace {

constexpr int kFramesPerRefresh = 5;
constexpr float kMphPerKmh = 0.62f;
constexpr float kDoubledNitrousWidth = 70;  // canvas units added to the bar

/// The needle's angle at which the rev arc would be full. The arc runs ahead of the needle at low revs.
float FullArcAngle(float needleAngle) {
    if (needleAngle < 30) return 195.74f;
    if (needleAngle > 30 && needleAngle < 50) return 240;
    if (needleAngle > 50 && needleAngle < 111) return 282;
    return 293.25f;
}

void TurnNeedle(SceneObject& needle, float clockwiseAngle) {
    // The x and y angles are kept; a clockwise turn on the screen is a negative one about z.
    needle.SetLocalEulerAngles({Vec2(needle.LocalEulerAngles()), -clockwiseAngle});
}

std::string GearText(const TolvexCarControllerV& car) {
    // A shift in progress wins over reverse and over the gear number. Gears count from 0, so
    // currentGear 0 shows as 1.
    if (car.changingGear) return "N";
    return car.direction == -1 ? "R" : std::to_string(car.currentGear + 1);
}

}  // namespace

void CarDashboard::Describe(Description<CarDashboard>& type) {
    OVYN_FIELDS(type, CarChangeCameraBttn, CarCamera, RpmNeedle, RpmFill, RpmNeedleAngleDivider, SpeedNeedle,
                SpeedLabel, KmhSpeedFormat, MphSpeedFormat, NosFill, GearLabel, ManualGearUIGroup, BrakeBttn,
                GyroBrakeBttn, SteeringButtons, SteeringWheel);
    OVYN_STATE(type, PlayerCar);
}

void CarDashboard::OnCreate() {
    Instancer::OnCreate();
    if (CarChangeCameraBttn) {
        CarChangeCameraBttn->OnClick.Subscribe(*this, [this] {
            if (CarCamera) CarCamera->ChangeCamera();
        });
    }
    // Applies the present settings at once, as the subscription below is there for later changes.
    UpdateCarControls();
    ControlsSettingsController::OnControlsChange.Subscribe(*this, &CarDashboard::UpdateCarControls);
}

void CarDashboard::OnStart() {
    InGameRewardedPopup::OnUserWatchedRewardedN2o.Subscribe(*this, &CarDashboard::DoubleNitrous);
}

void CarDashboard::OnLateFrame() {
    const TolvexCarControllerV* car = Controller();
    if (!car || Time::Frame() % kFramesPerRefresh != 0) return;
    ShowRevs(car->engineRPM);
    ShowSpeed(car->speed);
    if (NosFill) NosFill->FillAmount = RatioOrZero(car->NoS, car->NosMaxAmount);
    if (GearLabel) GearLabel->SetText(GearText(*car));
}

void CarDashboard::SetPlayerCar(VehicleController::CarController* car) {
    PlayerCar = car;
    // A null car unbinds the gauges, but the camera keeps following its last target.
    if (CarCamera && car) CarCamera->SetTarget(car->CarScript);
}

void CarDashboard::UpdateCarControls() {
    const CarInputType input = GameSettings::CarInput();
    SetActive(ManualGearUIGroup, GameSettings::CarTransmission() == CarTransmissionType::Manual);
    SetActive(SteeringWheel, input == CarInputType::Steering);
    SetActive(SteeringButtons, input == CarInputType::Buttons);
    // One of the two brake buttons shows at a time, the gyro one when neither wheel nor buttons
    // are on the screen.
    SetActive(BrakeBttn, input != CarInputType::Gyro);
    SetActive(GyroBrakeBttn, input == CarInputType::Gyro);
}

TolvexCarControllerV* CarDashboard::Controller() const {
    return PlayerCar ? PlayerCar->CarScript.Get() : nullptr;
}

void CarDashboard::ShowRevs(float engineRpm) {
    if (!RpmNeedle) return;
    rpmNeedleRotation = RatioOrZero(engineRpm, RpmNeedleAngleDivider);
    TurnNeedle(*RpmNeedle, rpmNeedleRotation);
    // 3100 rpm over 31 turns the needle by 100 degrees; the full arc there is 282, so about 0.35
    // of the image is filled.
    if (RpmFill) RpmFill->FillAmount = Clamp01(rpmNeedleRotation / FullArcAngle(rpmNeedleRotation));
}

void CarDashboard::ShowSpeed(float kmh) {
    // The needle turns one degree per km/h whichever unit is chosen; the unit affects the label
    // alone. A speed of 100 reads as 62 in miles.
    kmhNeedleRotation = kmh;
    if (SpeedNeedle) TurnNeedle(*SpeedNeedle, kmhNeedleRotation);
    if (!SpeedLabel) return;
    const bool inMiles = GameSettings::SpeedUnit() == SpeedUnits::MPH;
    const LocalizedString& format = inMiles ? MphSpeedFormat : KmhSpeedFormat;
    SpeedLabel->SetText(Fill(format.GetValueFixed(), std::lround(inMiles ? kmh * kMphPerKmh : kmh)));
}

void CarDashboard::DoubleNitrous() {
    TolvexCarControllerV* car = Controller();
    if (!car) return;
    // Amount and maximum double together, so the fill ratio stays the same: 50 of 100 becomes 100
    // of 200. The gain is shown by widening the parent frame instead, by the same width for each
    // reward.
    car->NoS *= 2;
    car->NosMaxAmount *= 2;
    if (!NosFill || !NosFill->Node().Parent()) return;
    Frame& bar = Frame::Of(*NosFill->Node().Parent());
    bar.SetSize(bar.Size() + Vec2(kDoubledNitrousWidth, 0));
}

}  // namespace Ovyn
