#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class Button;
class Label;

/// The currency bar: both balances, which count up or down when they change, and a token for an ad.
class CurrencyHolder : public Component {
public:
    Ref<Label> GoldTxt;
    Ref<Label> VideoTxt;
    Ref<Button> VideoPlusBttn;

    static void Describe(Description<CurrencyHolder>& type);

    void UpdateText();
    static void AnimateTextValue(Label& text, int oldValue, int newValue);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int currentGold = 0;
    int currentVideo = 0;
};

}  // namespace Ovyn
