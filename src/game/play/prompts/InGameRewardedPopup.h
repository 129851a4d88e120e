#pragma once

#include "game/play/prompts/Prompt.h"

namespace Ovyn {

class Button;

/// Offers double nitrous for an ad when the player gets into a car offline, until the offer is taken.
class InGameRewardedPopup : public Prompt {
public:
    static inline Event<> OnPlayerEnterCar;
    static inline Event<> OnUserWatchedRewardedN2o;

    Ref<Button> CloseBttn;
    Ref<Button> WatchAdsBttn;
    Ref<Image> CarImg;

    static void Describe(Description<InGameRewardedPopup>& type);

    /// Counts an entry into a car; the offer comes with the first of each round.
    void ShowPopup();

private:
    void OnStart() override;

    void GrantReward();

    int showPopupFrequencyMax = 3;
    int showPopupFrequency = 1;
    bool isUserGotDoubleN2O = false;
};

}  // namespace Ovyn
