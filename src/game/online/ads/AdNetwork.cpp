/*
 * Hands out the ad network in use: the replacement if one is set, else a house network built on
 * first use.
 */
#include "game/online/ads/AdNetwork.h"

#include "game/online/ads/HouseAd.h"

namespace Ovyn::Ads {
namespace {

// Borrowed: whoever sets it keeps it alive while it is in use.
AdNetwork* replacement = nullptr;

}  // namespace

AdNetwork& AdNetwork::Current() {
    static HouseAdNetwork house;
    return replacement ? *replacement : house;
}

void AdNetwork::Replace(AdNetwork* network) {
    replacement = network;
}

}  // namespace Ovyn::Ads
