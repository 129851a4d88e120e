#include "game/profile/Types.h"

#include "game/profile/setup/GameInstance.h"
#include "game/profile/setup/GameManager.h"
#include "game/profile/setup/GameResources.h"

namespace Ovyn {

void RegisterProfileTypes() {
    RegisterTypes<GameManager, GameInstance, GameResources>();
}

}  // namespace Ovyn
