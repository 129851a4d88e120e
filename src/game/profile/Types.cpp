/*
 * Gathers the registration of the profile's manager, catalogue and setup types into one function,
 * which passes them to RegisterTypes in two batches.
 */
#include "game/profile/Types.h"

#include "game/profile/CustomizationCatalogues.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameCars.h"
#include "game/profile/setup/GameInstance.h"
#include "game/profile/setup/GameManager.h"
#include "game/profile/setup/GameResources.h"

namespace Ovyn {

void RegisterProfileTypes() {
    RegisterTypes<DataManager, GameCars, CarCustomization::CustomizationSettings>();
    RegisterTypes<GameManager, GameInstance, GameResources>();
}

}  // namespace Ovyn
