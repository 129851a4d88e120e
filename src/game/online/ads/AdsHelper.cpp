#include "game/online/ads/AdsHelper.h"

#include "game/online/ads/MobileAdsController.h"

namespace Ovyn::Ads {
namespace {

bool ShowFrom(RewardedAdHolder* holder, const VoidCallback& onEarned) {
    return holder && holder->ShowAd(onEarned);
}

}  // namespace

void AdsHelper::Describe(Description<AdsHelper>& type) {
    OVYN_FIELDS(type, AdsController);
}

bool AdsHelper::ShowRewarded(std::string_view /*id*/, std::string_view /*placement*/, VoidCallback onEarned) {
    const Ref<AdsHelper> helper = Instance();
    const MobileAdsController* ads = helper ? helper->AdsController.Get() : nullptr;
    const bool isShown =
        ads && (ShowFrom(ads->RewardedAd, onEarned) || ShowFrom(ads->RewardedInterstitialAd, onEarned));
    // A player who is offline, or has declined ads, still gets what the button promised.
    if (!isShown && onEarned) onEarned();
    return true;
}

}  // namespace Ovyn::Ads
