/*
 * Gives the match modes their mode checks, a start time shared by the room, and their end screen.
 * A manager calls StaysFor before its own setup and stops if that returns false; it calls Init
 * before the match can end, and Show at the end. Show pays the reward and keeps in rewardAmount
 * what the ad will pay, which LabelAdOffer and PayAgain then read.
 */
#include "game/screens/modes/Match.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/text/LanguageSelector.h"
#include "game/common/text/Translation.h"
#include "game/online/ads/AdsHelper.h"
#include "game/online/network/Network.h"
#include "game/play/hud/GameplayUI.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/rooms/RoomNameLabel.h"
#include "game/screens/shell/PauseScreen.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/PopUps.h"
#include "game/widgets/animation/PanelAnimations.h"
#include "game/widgets/controls/SmallWidgets.h"

namespace Ovyn {
namespace {

constexpr int kConsolation = 500;  // gold for the ad, when the match paid nothing
constexpr int kMainMenuIndex = 1;
constexpr float kLeaveFadeSeconds = 0.5f;

// The fade hides the match; the loading screen under it must show once the menu's scene is on its way.
void LeaveForMainMenu(const std::string& placement) {
    PauseScreen::LeavePlay();
    // Set before the fade starts, so that it already holds when the callback loads the scene. The
    // ad is requested right away, without waiting for that callback.
    Common::BlackFade::FadeOutOnSceneLoad = true;
    Common::BlackFade::FadeIn([] { PauseScreen::LoadScene(kMainMenuIndex); }, kLeaveFadeSeconds);
    Ads::AdsHelper::ShowInterstitialByOrder(false, placement);
}

}  // namespace

bool Match::IsPlaying(GameMods mode) {
    return GameManager::CurrentMod == mode && GameManager::IsInGameScene();
}

bool Match::StaysFor(GameMods mode, Component& manager, SceneObject& ui) {
    if (GameManager::CurrentMod == mode) return true;
    ui.Destroy();
    manager.Node().Destroy();
    return false;
}

// `key` is taken by value so that the coroutine's frame owns it across the waits. The master
// returns its value without reading it back: at server time 100 with a delay of 5, it stores and
// returns 105.
Task<double> Match::AgreeOnStart(const Object&, std::string key, double delay) {
    if (Network::IsMasterClient()) {
        const double start = Network::ServerTime() + delay;
        Network::Client().SetRoomProperties({{key, start}});
        co_return start;
    }
    std::optional<double> start;
    // The property is read a second time after the wait. Should it be gone by then, the loop waits
    // anew, so an empty optional is never dereferenced.
    while (!start) {
        co_await Until([key] { return Network::RoomProperty<double>(key).has_value(); });
        start = Network::RoomProperty<double>(key);
    }
    co_return *start;
}

void Match::ClearHud() {
    if (const auto hud = GameplayUI::Instance()) {
        SetActive(hud->DriftPointsHolder, false);
        SetActive(hud->ChatBttn, false);
        SetActive(hud->Node().GetInChildren<RoomNameLabel>(), false);  // a mode's room has no name
    }
}

void ModeEndUI::Describe(Description<ModeEndUI>& type) {
    OVYN_FIELDS(type, WinnerNameTxt, RewardAmountTxt, UIRoot, UIAnim, NextBttn, DoubleRewardBttn);
}

void ModeEndUI::Init(const Object& owner, std::string doubleRewardPlacement, std::string nextPlacement) {
    NextBttn->OnClick.Subscribe(owner, [nextPlacement] { LeaveForMainMenu(nextPlacement); });
    DoubleRewardBttn->OnClick.Subscribe(owner, [this, &owner, doubleRewardPlacement] {
        // The ad can finish after the owner has gone. This record is part of the owner, so tying
        // the callback to the owner covers `this` too.
        Ads::AdsHelper::ShowRewarded("rewarded", doubleRewardPlacement, TiedTo(owner, [this] { PayAgain(); }));
    });
    UIRoot->SetActive(false);
}

void ModeEndUI::Show(std::string_view headline, int reward, const std::map<std::string, Preferences::Value>& counts) {
    OneLineText::Show(*WinnerNameTxt, headline);
    RewardAmountTxt->SetText(fmt::format("+{}", reward));
    // Must come before LabelAdOffer, which prints this amount. A reward of 3000 makes the ad pay
    // 3000 more; a reward of 0 shows "+0", still writes the counts, and makes the ad pay 500.
    rewardAmount = reward > 0 ? reward : kConsolation;
    DataManager::UpdateGoldWith(reward, counts);
    UIRoot->SetActive(true);
    LabelAdOffer(reward > 0);
    UIAnim->In();
}

// "Double it" beside "+0" would promise nothing, so the ad then names the gold it pays.
void ModeEndUI::LabelAdOffer(bool doubles) const {
    Label* label = DoubleRewardBttn->Node().GetInChildren<Label>();
    if (!label) return;
    if (doubles) {
        if (auto* selector = label->Node().Get<LanguageSelector>()) selector->UpdateLanguage();
    } else {
        label->SetText(Fill(Translation::Get("ad_gold"), rewardAmount));
    }
}

void ModeEndUI::PayAgain() const {
    DataManager::UpdateGold(rewardAmount);
    PopUps::ShowReward(Fill(Translation::Get("you_got"), rewardAmount));
}

}  // namespace Ovyn
