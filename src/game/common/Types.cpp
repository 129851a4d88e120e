/*
 * Passes this library's types, from pooled objects to settings and web helpers, to the engine's
 * type registration in three batches. A type added to the library reaches the engine by this route
 * only when it is listed here.
 */
#include "game/common/Types.h"

#include "game/common/LifecycleEvents.h"
#include "game/common/ObjectPooler.h"
#include "game/common/outreach/InstallReferrerLogger.h"
#include "game/common/outreach/RateUsManager.h"
#include "game/common/settings/GameSettings.h"
#include "game/common/settings/SoundSettings.h"
#include "game/common/text/LanguageSelector.h"
#include "game/common/values/ActiveCameraHelper.h"
#include "game/common/values/PlayerSpawnPoints.h"
#include "game/common/web/InternetChecker.h"
#include "game/common/web/WebRequests.h"

namespace Ovyn {

void RegisterCommonTypes() {
    RegisterTypes<LifecycleEvents, Common::PoolObjectBase, Common::PlayerSpawnPoints, Common::ActiveCameraHelper>();
    RegisterTypes<LanguageSelector, GameSettings, SoundSettings>();
    RegisterTypes<InternetChecker, Networking::NetworkingMan, InstallReferrerLogger, RateUsManager>();
}

}  // namespace Ovyn
