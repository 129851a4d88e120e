/*
 * Sells one item at a time for gold or tokens, and turns to an ad when the balance falls short.
 * Show binds both buttons to the current prices and callbacks, and a tap goes through Sell, which
 * pays and then hides the panel. The active state of Root doubles as the sign that something is on
 * sale.
 */
#include "game/screens/store/BuyButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/values/Extensions.h"
#include "game/profile/DataManager.h"
#include "game/screens/store/AdRewards.h"
#include "game/screens/store/Payment.h"

namespace Ovyn {
namespace {

constexpr int kGoldPerAd = 3000;

}  // namespace

void BuyButton::Describe(Description<BuyButton>& type) {
    OVYN_FIELDS(type, Root, BuyWithGoldBttn, GoldPriceTxt, BuyWithVideoBttn, VideoPriceTxt, NotEnoughPopupAnim,
                WatchAdBttn);
}

void BuyButton::Show(int goldPrice, int videoPrice, VoidCallback onSuccess, VoidCallback onClick) {
    Root->SetActive(true);
    GoldPriceTxt->SetText(Extensions::ToKString(goldPrice));
    VideoPriceTxt->SetText(Extensions::ToKString(videoPrice));

    SetActive(BuyWithGoldBttn, true);
    // Show can run again for another car. Without the clearing, one tap would also run the
    // purchase bound by the earlier call.
    BuyWithGoldBttn->OnClick.Clear();
    BuyWithGoldBttn->OnClick.Subscribe(*this, [=, this] { BuyWithGold(goldPrice, onSuccess, onClick); });

    SetActive(BuyWithVideoBttn, videoPrice > 0);
    BuyWithVideoBttn->OnClick.Clear();
    BuyWithVideoBttn->OnClick.Subscribe(*this, [=, this] { BuyWithTokens(videoPrice, onSuccess); });
}

void BuyButton::OnCreate() {
    WatchAdBttn->OnClick.Subscribe(*this, [] { AdRewards::OfferGold("not_enough_popup", kGoldPerAd); });
}

void BuyButton::BuyWithGold(int price, const VoidCallback& onSuccess, const VoidCallback& onClick) {
    if (!IsOnSale()) return;
    if (!Sell(&PlayerCurrency::Gold, price, onSuccess)) NotEnoughPopupAnim->Show(true);
    if (onClick) onClick();
}

void BuyButton::BuyWithTokens(int price, const VoidCallback& onSuccess) {
    if (IsOnSale() && !Sell(&PlayerCurrency::Video, price, onSuccess)) AdRewards::OfferToken("buy_bttn");
}

// The car is added to the profile before it is saved, and the panel goes at once, so that a second tap in the same
// frame finds nothing to buy.
bool BuyButton::Sell(int PlayerCurrency::* balance, int price, const VoidCallback& onSuccess) {
    // Pay runs the grant before it returns, so onSuccess can be captured by reference. An empty
    // onSuccess still counts as granted.
    const bool isSold = Payment::Pay(balance, price, [&onSuccess] {
        if (onSuccess) onSuccess();
        return true;
    });
    if (isSold) Hide();
    return isSold;
}

}  // namespace Ovyn
