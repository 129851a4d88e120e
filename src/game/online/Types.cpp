/*
 * Registers the online components in one call, grouped as cloud, networking and rooms, ads, and
 * consent.
 */
#include "game/online/Types.h"

#include "game/online/ads/AdsHelper.h"
#include "game/online/ads/HouseAd.h"
#include "game/online/ads/MobileAdsController.h"
#include "game/online/cloud/CloudAuthClient.h"
#include "game/online/cloud/CloudManager.h"
#include "game/online/network/NetworkView.h"
#include "game/online/rooms/RelayManager.h"
#include "game/online/rooms/RelayMasterClientSwitcher.h"
#include "game/online/rooms/RoomManagement.h"
#include "game/online/rooms/RoomPlayersIndexing.h"

namespace Ovyn {

// The lists are kept by hand: a new component has to be added here, with its header included
// above, or this call does not register it.
void RegisterOnlineTypes() {
    RegisterTypes<Cloud::CloudManager, Cloud::Authentication::CloudAuthClient>();
    RegisterTypes<NetworkView, Relay::RelayManager, Relay::RoomManagement, Relay::RoomPlayersIndexing,
                  Relay::RelayMasterClientSwitcher>();
    using namespace Ads;
    RegisterTypes<AdsHelper, MobileAdsController, RewardedAdController, RewardedInterstitialAdController, HouseAd>();
    RegisterTypes<MobileAdsConsentController, GDPRManager, iOSConsent, ConsentScreen>();
}

}  // namespace Ovyn
