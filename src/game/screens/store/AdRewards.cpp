/*
 * Hands out gold or tokens from the callback of a rewarded ad: the balance is updated first, then
 * the reward popup names the same amount. The callbacks capture no screen, only the gold amount by
 * value, so they depend on nothing that a scene change destroys.
 */
#include "game/screens/store/AdRewards.h"

#include "engine/core/Strings.h"
#include "game/common/text/Translation.h"
#include "game/online/ads/AdsHelper.h"
#include "game/profile/DataManager.h"
#include "game/widgets/PopUps.h"

namespace Ovyn::AdRewards {
namespace {

constexpr std::string_view kAdId = "rewarded";
constexpr int kTokensPerAd = 1;

}  // namespace

void OfferGold(std::string_view placement, int amount) {
    Ads::AdsHelper::ShowRewarded(kAdId, placement, [amount] {
        DataManager::UpdateGold(amount);
        PopUps::ShowReward(Fill(Translation::Get("you_got"), amount));
    });
}

void OfferToken(std::string_view placement) {
    Ads::AdsHelper::ShowRewarded(kAdId, placement, [] {
        DataManager::UpdateVideo(kTokensPerAd);
        PopUps::ShowReward(Fill(Translation::Get("you_got_video"), kTokensPerAd));
    });
}

}  // namespace Ovyn::AdRewards
