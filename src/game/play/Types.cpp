/*
 * Registers the gameplay types in one call, grouped by area, and ends by calling the traffic
 * types' own registration. A new type in one of these groups needs its header above and an entry
 * in the matching list.
 */
#include "game/play/Types.h"

#include "game/play/ai/ZVCAICarDriver.h"
#include "game/play/car/CarController.h"
#include "game/play/car/EnterExitVehicle.h"
#include "game/play/character/CharacterController.h"
#include "game/play/character/Dances.h"
#include "game/play/character/EnterExitVehicleCharacter.h"
#include "game/play/character/TpsCamera.h"
#include "game/play/drift/DriftManager.h"
#include "game/play/hud/CarDashboard.h"
#include "game/play/hud/GameplayUI.h"
#include "game/play/hud/RemotePlayerIdUI.h"
#include "game/play/hud/UISteeringWheelController.h"
#include "game/play/prompts/InGameRewardedPopup.h"
#include "game/play/prompts/RewardedCarUnlocker.h"
#include "game/play/room/RelayInRoomManager.h"
#include "game/play/traffic/Types.h"

namespace Ovyn {

void RegisterPlayTypes() {
    using namespace SimpleCharacterController;
    using namespace VehicleController;
    // The using directives hold inside this function alone; types from Relay, CarAI and Common::UI
    // are still written with their namespace.
    RegisterTypes<CarController, EnterExitVehicle, EnterExitVehicleCharacter, Relay::RelayInRoomManager>();
    RegisterTypes<CharacterController, TpsCamera, CustomAnimTrigger, CustomAnimStateResetterBehaviour,
                  CharacterDancesUiController>();
    // AICarDriver has pure virtual functions, so RegisterTypes must accept a type that cannot be
    // instantiated itself.
    RegisterTypes<CarAI::AICarDriver, CarAI::ZVCAICarDriver, CarAI::Waypoint, CarAI::WaypointsContainer>();
    RegisterTypes<GameplayUI, CarDashboard, UISteeringWheelController, Common::UI::RemotePlayerIdUI,
                  Common::UI::TopBanner>();
    RegisterTypes<DriftManager, DriftCollision, InGameRewardedPopup, RewardedCarUnlocker>();
    RegisterTrafficTypes();
}

}  // namespace Ovyn
