#pragma once

#include <string_view>

#include "game/common/Callbacks.h"
#include "game/common/Instancer.h"

namespace Ovyn::Ads {

class MobileAdsController;

/// Where every request for an ad goes. Only rewarded ads are ever shown; every call answers true.
/// `id` and `placement` are labels that say where a request comes from.
class AdsHelper : public Common::Instancer<AdsHelper> {
public:
    Ref<MobileAdsController> AdsController;

    static bool ShowInterstitial(std::string_view /*id*/, bool /*showEveryNTimes*/, std::string_view /*placement*/) {
        return true;
    }
    static bool ShowInterstitialByOrder(bool showEveryNTimes, std::string_view placement) {
        return ShowInterstitial("", showEveryNTimes, placement);
    }
    static bool ShowAppOpen(std::string_view /*placement*/) { return true; }

    /// Runs `onEarned` once the player has watched the ad, and not if it is closed early. When no ad is ready the
    /// reward is granted at once. The ad outlives its scene: give the callback an owner with `TiedTo`.
    static bool ShowRewarded(std::string_view id, std::string_view placement, VoidCallback onEarned);
    static bool ShowRewardedByOrder(std::string_view placement, VoidCallback onEarned) {
        return ShowRewarded("", placement, std::move(onEarned));
    }
    static bool ShowRewardedByOrder(VoidCallback onEarned) { return ShowRewardedByOrder("none", std::move(onEarned)); }

    static void Describe(Description<AdsHelper>& type);
};

}  // namespace Ovyn::Ads
