/*
 * Offers the player a car they do not own and, through a rewarded ad, selects it in the cars panel
 * with auto-unlock on. ShowPopup starts Offer, which waits for the panel, draws a car, finds its
 * row and opens the prompt. The drawn index and row stay in fields because Lend needs them later,
 * from the ad's callback.
 */
#include "game/screens/prompts/CarTestDrivePopup.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/text/Translation.h"
#include "game/online/ads/AdsHelper.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameCars.h"
#include "game/screens/garage/CarsPanel.h"
#include "game/widgets/LoadingScreen.h"
#include "game/widgets/PopUps.h"

namespace Ovyn {
namespace {

constexpr float kSuspense = 1;  // s

CarListingItem* RowOf(const CarsPanel& browser, const std::string& carId) {
    if (!browser.ListingPool) return nullptr;
    const std::vector<CarListingItem*> rows = browser.ListingPool->GetAllActive();
    const auto found = std::ranges::find(rows, carId, &CarListingItem::CarId);
    return found == rows.end() ? nullptr : *found;
}

}  // namespace

void CarTestDrivePopup::Describe(Description<CarTestDrivePopup>& type) {
    type.Base<Prompt>();
    OVYN_FIELDS(type, CarImg, CloseBttn, TryBttn, CarsPanelRef);
    type.Method("ShowPopup", &CarTestDrivePopup::ShowPopup);
}

void CarTestDrivePopup::ShowPopup() {
    // The active check comes first, so a call on an inactive node leaves the flag alone. The
    // exchange turns away calls made while an offer is under way; OnHide clears the flag.
    if (Node().IsActive() && !std::exchange(isShowingPopup, true)) Offer();
}

void CarTestDrivePopup::OnStart() {
    CloseBttn->OnClick.Subscribe(*this, &Prompt::Dismiss);
    TryBttn->OnClick.Subscribe(*this, [this] {
        Ads::AdsHelper::ShowRewardedByOrder("car_test_drive_popup", TiedTo(*this, [this] { Lend(); }));
    });
    OnHide.Subscribe(*this, [this] { isShowingPopup = false; });
}

Routine CarTestDrivePopup::Offer() {
    co_await Until([this] { return CarsPanelRef->IsInitialized; });
    LoadingScreen::ShowPopUpLoading();
    const std::optional<int> index = DrawCar();
    offeredRow = index ? RowOf(*CarsPanelRef, GameCars::Instance()->CarList[*index].CarId) : nullptr;
    // Lend needs a row to mark, so a car without an active one in the panel ends the offer
    // unopened.
    if (!index || !offeredRow) co_return LoadingScreen::HidePopUpLoading();

    offeredIndex = *index;
    CarImg->Sprite = GameCars::Instance()->CarList[offeredIndex].PreviewImage();
    co_await Seconds(kSuspense);
    LoadingScreen::HidePopUpLoading();
    Open();
}

std::optional<int> CarTestDrivePopup::DrawCar() {
    const auto catalogue = GameCars::Instance();
    // The set grows only on a new index. With 3 cars, draws of 2, 2 and 0 leave its size at 2, so
    // the loop goes on until 1 comes up or a draw qualifies.
    while (catalogue && usedRandom.size() < catalogue->CarList.size()) {
        const int index = Random::Range(0, std::ssize(catalogue->CarList));
        usedRandom.insert(index);
        const CarInfo& car = catalogue->CarList[index];
        if (car.IsAvailableInGame && !DataManager::OwnsACar(car.CarId)) return index;
    }
    return std::nullopt;
}

void CarTestDrivePopup::Lend() {
    offeredRow->MarkAsSelected(true);
    CarsPanelRef->OnCarSelected(GameCars::Instance()->CarList[offeredIndex], offeredIndex, offeredRow,
                                /*autoUnlock=*/true);
    Dismiss();
    PopUps::ShowReward(Translation::Get("test_drive_message"));
}

}  // namespace Ovyn
