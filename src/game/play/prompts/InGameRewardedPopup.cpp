/*
 * Offers a rewarded ad for double nitrous on some of the player's car entries. OnPlayerEnterCar
 * drives the count in ShowPopup, the ad request carries GrantReward along, and once
 * isUserGotDoubleN2O is set ShowPopup no longer opens anything.
 */
#include "game/play/prompts/InGameRewardedPopup.h"

#include "engine/ui/Button.h"
#include "game/common/text/Translation.h"
#include "game/online/ads/AdsHelper.h"
#include "game/widgets/PopUps.h"

namespace Ovyn {

void InGameRewardedPopup::Describe(Description<InGameRewardedPopup>& type) {
    type.Base<Prompt>();
    OVYN_FIELDS(type, CloseBttn, WatchAdsBttn, CarImg, showPopupFrequencyMax, showPopupFrequency);
    OVYN_STATE(type, isUserGotDoubleN2O);
}

void InGameRewardedPopup::OnStart() {
    CloseBttn->OnClick.Subscribe(*this, &Prompt::Dismiss);
    WatchAdsBttn->OnClick.Subscribe(
        *this, [this] { Ads::AdsHelper::ShowRewardedByOrder("double_n2o", TiedTo(*this, [this] { GrantReward(); })); });
    OnPlayerEnterCar.Subscribe(*this, &InGameRewardedPopup::ShowPopup);
}

void InGameRewardedPopup::ShowPopup() {
    if (!isUserGotDoubleN2O && showPopupFrequency == 1) Open();
    // The count moves on even when nothing opens. With a maximum of 3 it runs 1, 2, 1, 2, so the
    // first, third and fifth entries can open the popup.
    showPopupFrequency = showPopupFrequency + 1 < showPopupFrequencyMax ? showPopupFrequency + 1 : 1;
}

void InGameRewardedPopup::GrantReward() {
    // A second tap while the popup closes must not double the nitrous again.
    if (std::exchange(isUserGotDoubleN2O, true)) return;
    OnUserWatchedRewardedN2o.Raise();
    Dismiss();
    PopUps::ShowReward(Translation::GetFixed("nitro_double"));
}

}  // namespace Ovyn
