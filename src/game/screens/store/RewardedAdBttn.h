#pragma once

#include <string>

#include "game/screens/store/AdRewards.h"
#include "game/widgets/OwnButton.h"

namespace Ovyn {

/// Makes the button on its object grant gold for an ad.
class RewardedAdBttn : public Component {
public:
    int RewardAmount = 3000;
    std::string Placement = "rewarded_";

    static void Describe(Description<RewardedAdBttn>& type) { OVYN_FIELDS(type, RewardAmount, Placement); }

private:
    void OnCreate() override {
        OnOwnButtonClick(*this, [this] { AdRewards::OfferGold(Placement, RewardAmount); });
    }
};

}  // namespace Ovyn
