#pragma once

#include <set>

#include "game/play/prompts/Prompt.h"

namespace Ovyn {

class Button;
class CarListingItem;
class CarsPanel;

/// Offers, for an ad, the loan of a car that the player does not own.
class CarTestDrivePopup : public Prompt {
public:
    Ref<Image> CarImg;
    Ref<Button> CloseBttn;
    Ref<Button> TryBttn;
    Ref<CarsPanel> CarsPanelRef;

    static void Describe(Description<CarTestDrivePopup>& type);

    void ShowPopup();

private:
    void OnStart() override;

    Routine Offer();
    /// A place in the catalogue; none once every one has been drawn.
    std::optional<int> DrawCar();
    void Lend();

    bool isShowingPopup = false;
    std::set<int> usedRandom;
    int offeredIndex = -1;
    Ref<CarListingItem> offeredRow;
};

}  // namespace Ovyn
