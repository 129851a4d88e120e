#pragma once

#include "engine/platform/Config.h"
#include "game/common/Singleton.h"
#include "game/common/outreach/OpenStoreHelper.h"

namespace Ovyn {

class RateUsManager : public Common::Singleton<RateUsManager> {
public:
    /// Opens the game's own page in the store.
    void DirectlyOpen() { Common::Util::OpenStoreHelper::OpenWebPage(Config::Current().Store.AppId); }

    /// The game shows no review dialog of the store's, so this does nothing.
    static void RateAndReview() {}

    static void Describe(Description<RateUsManager>& type) {
        type.Method("DirectlyOpen", &RateUsManager::DirectlyOpen);
    }
};

}  // namespace Ovyn
