/*
 * Names the vehicle components to RegisterTypes, in six calls within one function. The types are
 * template arguments, so each needs its declaration from a header included above, and some headers
 * bring more than one. No component is created and no state is kept here.
 */
#include "game/vehicle/Types.h"

#include "game/vehicle/accessories/GroundShade.h"
#include "game/vehicle/accessories/TolvexCarCharacterController.h"
#include "game/vehicle/accessories/TolvexCarLOD.h"
#include "game/vehicle/accessories/TolvexCarShadowRotConst.h"
#include "game/vehicle/accessories/WheelAccessories.h"
#include "game/vehicle/ai/TolvexAiCarController.h"
#include "game/vehicle/ai/TolvexCarPoliceSiren.h"
#include "game/vehicle/camera/CameraMounts.h"
#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/camera/TolvexCarCameraCarSelection.h"
#include "game/vehicle/camera/TolvexCarCinematicCamera.h"
#include "game/vehicle/camera/TolvexCarFixedCamera.h"
#include "game/vehicle/camera/TolvexCarMobileUIDrag.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/controls/DrivingControls.h"
#include "game/vehicle/controls/SettingsWidgets.h"
#include "game/vehicle/controls/TolvexCarInfoLabel.h"
#include "game/vehicle/damage/TolvexCarDetachablePart.h"
#include "game/vehicle/lights/TolvexCarControllerExhaust.h"
#include "game/vehicle/lights/TolvexCarControllerLight.h"
#include "game/vehicle/props/CrashProps.h"
#include "game/vehicle/props/Stations.h"
#include "game/vehicle/props/TolvexCarTruckTrailer.h"
#include "game/vehicle/props/WeaponShooter.h"
#include "game/vehicle/tools/TolvexCarRecorder.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"
#include "game/vehicle/wheels/TolvexSkidmarksManager.h"

namespace Ovyn {

// A new vehicle component needs its header above and its name in one of these lists. Leaving the
// name out still compiles, so the compiler does not point to the omission.
void RegisterVehicleTypes() {
    // The car itself, from the controller, wheels, damage and lights folders.
    RegisterTypes<TolvexCarControllerV, TolvexCarControllerWheelCollider, TolvexCarSkidmarks, TolvexSkidmarksManager,
                  TolvexCarDetachablePart, TolvexCarControllerLight, TolvexCarControllerExhaust>();
    // The camera folder, which also holds TolvexCarMobileUIDrag, so look for it here and not among
    // the controls.
    RegisterTypes<TolvexCarCamera, TolvexCarHoodCamera, TolvexCarWheelCamera, TolvexCarMirror, ChaseViewOffset,
                  TolvexCarFixedCamera, TolvexCarCinematicCamera, TolvexCarFOVForCinematicCamera, TolvexCarMobileUIDrag,
                  TolvexCarCameraCarSelection>();
    // The accessories folder. GroundShade differs from a plain component in that it describes
    // Renderer as its base and submits its own drawing.
    RegisterTypes<TolvexCarCaliper, TolvexCarSuspensionArm, TolvexCarSuspensionBumper, TolvexCarCharacterController,
                  TolvexCarLOD, TolvexCarShadowRotConst, GroundShade>();
    RegisterTypes<TolvexAiCarController, TolvexCarWaypoint, TolvexAiWaypointsContainer, TolvexAiBrakeZone,
                  TolvexAiBrakeZonesContainer, TolvexCarPoliceSiren>();
    // The props folder, with TolvexCarRecorder from the tools folder as the last entry.
    RegisterTypes<TolvexCarTruckTrailer, TolvexCarTrailerAttachPoint, TolvexCarFuelStation, TolvexCarRepairStation,
                  TolvexCarCrashHammer, TolvexCarCrashPress, TolvexCarCrashShredder, WeaponLauncher, WeaponShooter,
                  TolvexCarRecorder>();
    RegisterTypes<TolvexCarUIController, TolvexCarUIJoystick, TolvexCarUISteeringWheelController,
                  TolvexCarUISliderTextReader, TolvexCarColorPickerBySliders, TolvexCarUseless, TolvexCarInfoLabel>();
}

}  // namespace Ovyn
