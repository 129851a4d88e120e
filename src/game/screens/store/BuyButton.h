#pragma once

#include "game/common/Callbacks.h"
#include "game/profile/PlayerData.h"
#include "game/widgets/animation/UIPopUpAnimation.h"

namespace Ovyn {

class Button;
class Label;

/// The buy panel of a car that the player does not own.
class BuyButton : public Component {
public:
    Ref<SceneObject> Root;
    Ref<Button> BuyWithGoldBttn;
    Ref<Label> GoldPriceTxt;
    Ref<Button> BuyWithVideoBttn;
    Ref<Label> VideoPriceTxt;
    Ref<Common::UI::Animation::UIPopUpAnimation> NotEnoughPopupAnim;
    /// On that popup.
    Ref<Button> WatchAdBttn;

    static void Describe(Description<BuyButton>& type);

    /// A token price of 0 is not offered. `onSuccess` runs once the price is paid; `onClick` after every tap on the
    /// gold price, paid or not.
    void Show(int goldPrice, int videoPrice, VoidCallback onSuccess, VoidCallback onClick);
    void Hide() { Root->SetActive(false); }

private:
    void OnCreate() override;
    void BuyWithGold(int price, const VoidCallback& onSuccess, const VoidCallback& onClick);
    void BuyWithTokens(int price, const VoidCallback& onSuccess);
    bool Sell(int PlayerCurrency::* balance, int price, const VoidCallback& onSuccess);
    bool IsOnSale() const { return Root->IsActive(); }
};

}  // namespace Ovyn
