/*
 * Shows the HUD's unlock button while the local player's character is inside the trigger, and ties
 * that button to an ad for this car. Unlock, passed along with the ad request, opens the car and
 * destroys this node, so the trigger goes with it.
 */
#include "game/play/prompts/RewardedCarUnlocker.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/online/ads/AdsHelper.h"
#include "game/play/car/EnterExitVehicle.h"
#include "game/play/character/CharacterController.h"
#include "game/play/hud/GameplayUI.h"

namespace Ovyn {
namespace {

// Tag and ownership must both match, so other players' characters leave this client's button
// alone.
bool IsLocalCharacter(const Collider& collider) {
    const auto* character = collider.Node().GetInParents<SimpleCharacterController::CharacterController>();
    return collider.Node().Tag == "Character" && character && character->IsLocalPlayer();
}

}  // namespace

void RewardedCarUnlocker::Describe(Description<RewardedCarUnlocker>& type) {
    OVYN_FIELDS(type, TargetCar);
}

void RewardedCarUnlocker::Unlock() {
    if (TargetCar) TargetCar->IsCarLocked = false;
    Node().Destroy();
    ShowButton(false);
}

void RewardedCarUnlocker::OnTriggerEnter(Collider& other) {
    if (IsLocalCharacter(other)) ShowButton(true);
}

void RewardedCarUnlocker::OnTriggerExit(Collider& other) {
    if (IsLocalCharacter(other)) ShowButton(false);
}

void RewardedCarUnlocker::ShowButton(bool shown) {
    const auto hud = GameplayUI::Instance();
    if (!hud || !hud->UnlockCarBttn) return;
    Button& button = *hud->UnlockCarBttn;
    button.Node().SetActive(shown);
    if (!shown) return;
    // All unlockers share the one HUD button. Clearing it first keeps a tap from also starting an
    // ad for a car visited earlier, or two for this one after re-entry.
    button.OnClick.Clear();
    button.OnClick.Subscribe(*this, [this] {
        Ads::AdsHelper::ShowRewardedByOrder("in_game_car_unlock", TiedTo(*this, [this] { Unlock(); }));
    });
}

}  // namespace Ovyn
