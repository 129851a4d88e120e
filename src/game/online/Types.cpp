#include "game/online/Types.h"

#include "game/online/ads/AdsHelper.h"
#include "game/online/ads/HouseAd.h"
#include "game/online/ads/MobileAdsController.h"

namespace Ovyn {

void RegisterOnlineTypes() {
    using namespace Ads;
    RegisterTypes<AdsHelper, MobileAdsController, RewardedAdController, RewardedInterstitialAdController, HouseAd>();
    RegisterTypes<MobileAdsConsentController, GDPRManager, iOSConsent, ConsentScreen>();
}

}  // namespace Ovyn
