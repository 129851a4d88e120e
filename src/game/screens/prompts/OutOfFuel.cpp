/*
 * Turns time since the last refill into a gauge reading and opens the refill prompt when the
 * tank's time is up. A repeating check drives UpdateFuel, which calls Show once the limit has
 * passed. Either button asks for an ad and restarts the clock, one of them with a doubled tank.
 */
#include "game/screens/prompts/OutOfFuel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/online/ads/AdsHelper.h"
#include "game/screens/menu/MainMenuController.h"
#include "game/screens/shell/PauseScreen.h"
#include "game/widgets/animation/PanelAnimations.h"

namespace Ovyn {
namespace {

constexpr float kReserve = 0.1f;    // of the gauge, which never reads less
constexpr float kCheckSeconds = 1;  // between two looks at the gauge, from creation on
constexpr float kClockRounding =
    1e-3f;  // s that times kept as floats are off by: a look on the last second is not past it

}  // namespace

void OutOfFuel::Describe(Description<OutOfFuel>& type) {
    OVYN_FIELDS(type, UiRoot, AnimGroup, GetMoreBttn, NoBttn, FuelFillImage, AutoShowRateInSeconds);
    type.Method("GoToMainMenu", &OutOfFuel::GoToMainMenu);
}

void OutOfFuel::OnCreate() {
    UiRoot->SetActive(false);
    AnimGroup->OnHide.Subscribe(*this, [this] { UiRoot->SetActive(false); });
    BindRefuel(*GetMoreBttn, "fuel_double_bttn", true);
    BindRefuel(*NoBttn, "fuel__bttn", false);
    startTime = Time::Now();
    // Kept before a refill can change the rate, since each new tank is worked out from it.
    orgAutoShowRateInSeconds = AutoShowRateInSeconds;
    UpdateFuel();
    Every(*this, kCheckSeconds, kCheckSeconds, [this] { UpdateFuel(); });
}

void OutOfFuel::UpdateFuel() {
    const float elapsed = Time::Now() - startTime;
    // With a 200 s tank, 50 s gives 0.75. At 190 s the sum gives 0.05, which the clamp raises to
    // 0.1.
    FuelFillImage->FillAmount = Clamp(1 - RatioOrZero(elapsed, AutoShowRateInSeconds), kReserve, 1);
    if (elapsed > AutoShowRateInSeconds + kClockRounding) Show();
}

void OutOfFuel::Show() {
    // The check keeps running while the prompt is up, so this stops the opening animation from
    // restarting every second.
    if (UiRoot->IsActiveSelf()) return;
    UiRoot->SetActive(true);
    AnimGroup->In();
}

void OutOfFuel::ReFuelAndHide(bool doubleTime) {
    AnimGroup->Out();
    startTime = Time::Now();
    // Based on the original rate, so doubling does not build up: 200 becomes 400, and stays 400 if
    // doubled again.
    AutoShowRateInSeconds = orgAutoShowRateInSeconds * (doubleTime ? 2 : 1);
    UpdateFuel();
    UiRoot->SetActive(false);
}

void OutOfFuel::GoToMainMenu() {
    MainMenuController::SetFinishedFirstLaunchMission();
    PauseScreen::ReturnToMainMenu();
}

void OutOfFuel::BindRefuel(Button& button, const char* placement, bool doubleTime) {
    button.OnClick.Subscribe(*this, [=, this] {
        Ads::AdsHelper::ShowInterstitialByOrder(false, placement);
        // The refill does not wait for the ad or depend on its outcome.
        ReFuelAndHide(doubleTime);
    });
}

}  // namespace Ovyn
