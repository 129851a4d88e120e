#include "game/screens/store/PlayerBadgePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/text/Translation.h"
#include "game/online/ads/AdsHelper.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameResources.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/PopUps.h"

namespace Ovyn {
namespace {

std::string NameOf(Badges badge) {
    return badge == Badges::None ? "None" : fmt::format("Badge_{}", static_cast<int>(badge) + 1);
}

void Lend(Badges badge) {
    PlayerData& profile = DataManager::Data();
    profile.SelectedPlayerBadge = badge;
    if (std::ranges::count(profile.PlayerBadges, badge, &PlayerBadge::Badge) == 0) {
        profile.PlayerBadges.push_back({badge, true});
    }
    DataManager::SaveData();
}

}  // namespace

void PlayerBadgePopup::Describe(Description<PlayerBadgePopup>& type) {
    type.Base<UIPopUpAnimation>();
    OVYN_FIELDS(type, BadgeImage, BadgeBackground, CloseBttn, WatchAdsBttn);
    OVYN_STATE(type, isShowingPopup, ShowInLobbyOneTime);
}

void PlayerBadgePopup::ShowPopup(Badges selectedBadge, VoidCallback onHideAction) {
    if (onHideAction && std::exchange(ShowInLobbyOneTime, true)) return onHideAction();
    OnHideAction = std::move(onHideAction);
    BadgeImage->Sprite = BadgeBackground->Sprite = GameResources::BadgeImage(selectedBadge);
    ShowRandom(selectedBadge);
}

void PlayerBadgePopup::ShowRandom(Badges selectedBadge) {
    if (std::exchange(isShowingPopup, true)) return;
    WatchAdsBttn->OnClick.Clear();
    WatchAdsBttn->OnClick.Subscribe(*this, [this, selectedBadge] { WatchAdFor(selectedBadge); });
    // The back key closes the popup, not the screen under it, which would leave the popup over the menu.
    backRegistered = true;
    Show(true);
}

// Nothing opens over the popup but the ad, which only closes the back gate, so its action is still the top one.
// It is taken off rather than performed: with the gate closed, performing it would close the ad instead.
void PlayerBadgePopup::HidePopup() {
    if (std::exchange(backRegistered, false)) BackManager::RemoveBack();
    Hide();
}

void PlayerBadgePopup::OnStart() {
    CloseBttn->OnClick.Subscribe(*this, &PlayerBadgePopup::HidePopup);
    OnHide.Subscribe(*this, &PlayerBadgePopup::OnHidden);
    actionOwner = this;
    ShowPopupAction = [this](Badges badge, VoidCallback onHide) { ShowPopup(badge, std::move(onHide)); };
}

void PlayerBadgePopup::OnDestroy() {
    if (actionOwner == this) ShowPopupAction = {};
}

void PlayerBadgePopup::OnHidden() {
    isShowingPopup = false;
    backRegistered = false;
    if (const VoidCallback action = OnHideAction) action();
}

void PlayerBadgePopup::WatchAdFor(Badges badge) {
    Ads::AdsHelper::ShowRewardedByOrder("player_" + NameOf(badge), [popup = Ref(this), badge] {
        Lend(badge);
        if (popup) popup->HidePopup();
        PopUps::ShowReward(Translation::GetFixed("vip_badge_reward_msg"));
    });
}

}  // namespace Ovyn
