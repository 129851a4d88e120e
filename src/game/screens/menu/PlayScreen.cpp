/*
 * Swaps the menu's mode buttons for one page at a time. OnCreate sets what is visible and wires
 * the buttons; the handlers for maps, online play and mods go through OpenPage, which hides the
 * buttons and registers a back action that restores them. A chosen map ends in PlayOffline, which
 * stores it in GameManager and loads the gameplay scene. The VIP button opens no page but offers a
 * randomly drawn badge through the popup's action.
 */
#include "game/screens/menu/PlayScreen.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/online/ads/AdsHelper.h"
#include "game/online/network/Network.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/profile/setup/GameResources.h"
#include "game/profile/setup/GameUtil.h"
#include "game/screens/menu/MapSelectionUi.h"
#include "game/screens/store/PlayerBadgePopup.h"
#include "game/widgets/BackManager.h"

namespace Ovyn {
namespace {

constexpr int kBadgeDraws = 10;

/// One that the player lacks, if a few draws find one.
Badges DrawBadge(int badgeCount) {
    const auto& owned = DataManager::Data().PlayerBadges;
    Badges badge = Badges::None;
    for (int draw = 0; draw < kBadgeDraws; ++draw) {
        badge = static_cast<Badges>(Random::Range(0, badgeCount));
        // Stops at the first badge that is not in the owned list. If all ten draws hit owned ones,
        // the last of them is returned, so the caller must accept a badge the player already has.
        if (std::ranges::find(owned, badge, &PlayerBadge::Badge) == owned.end()) break;
    }
    return badge;
}

}  // namespace

void PlayScreen::Describe(Description<PlayScreen>& type) {
    OVYN_FIELDS(type, OfflineModeBttn, OnlineModeBttn, ModsBttn, VIPButton, MainBttnsScreen, OfflineMapSelection,
                ModsScreen, OnlineRootScreen, OnlineRoomsList, OnlineCreateRoomScreen, ConnectingOverlay,
                NoInternetOverlay, Carousel);
    type.Method("PlayOffline", &PlayScreen::PlayOffline);
    type.Method("NextSlider", &PlayScreen::NextSlider);
}

void PlayScreen::OnCreate() {
    SetActive(MainBttnsScreen, true);
    SetActive(OfflineMapSelection, false);
    SetActive(OnlineRootScreen, false);
    SetActive(OnlineRoomsList, true);
    SetActive(OnlineCreateRoomScreen, false);
    SetActive(ModsScreen, false);

    OfflineMapSelection->Init(PlayOffline);
    OfflineModeBttn->OnClick.Subscribe(*this, &PlayScreen::OpenMapList);
    OnlineModeBttn->OnClick.Subscribe(*this, &PlayScreen::PlayOnline);
    ModsBttn->OnClick.Subscribe(*this, &PlayScreen::OpenMods);
    VIPButton->OnClick.Subscribe(*this, OfferBadge);
    Network::Client().SetNickName(DataManager::Data().UserName);
}

void PlayScreen::PlayOffline(const std::string& mapSceneName) {
    GameManager::SelectedMap = mapSceneName;
    GameManager::ResetGameSetup();
    BackManager::RemoveAll();
    AnalyticsMan::LogEvent("main_play_offline");
    GameUtil::LoadSceneWithPauses("Gameplay", "play_offline_map_selection");
}

void PlayScreen::PlayOnline() {
    GameManager::ResetGameSetup();
    SetActive(OnlineRoomsList, true);
    OpenPage(OnlineRootScreen, [] { Ads::AdsHelper::ShowInterstitialByOrder(true, "play_online_back_bttn"); });
    AnalyticsMan::LogEvent("online_bttn");
}

void PlayScreen::NextSlider() {
    // The count is tested first because a remainder by zero is undefined. With 4 panels, panel 3
    // leads to (3 + 1) % 4 = 0.
    if (Carousel && Carousel->PanelCount() > 0)
        Carousel->GoToPanel((Carousel->CurrentPanel() + 1) % Carousel->PanelCount());
}

void PlayScreen::OpenMapList() {
    OpenPage(&OfflineMapSelection->Node());
    AnalyticsMan::LogEvent("offline_bttn");
}

void PlayScreen::OpenMods() {
    // Going back drops the chosen mode and the start in a car, so neither carries over from this
    // page.
    OpenPage(ModsScreen, [] {
        GameManager::CurrentMod = GameMods::None;
        GameManager::StartInCar = false;
    });
    AnalyticsMan::LogEvent("mods_bttn");
}

void PlayScreen::OfferBadge() {
    const auto resources = GameResources::Instance();
    if (!resources || !PlayerBadgePopup::ShowPopupAction) return;
    PlayerBadgePopup::ShowPopupAction(DrawBadge(std::ssize(resources->PlayerBadges)), {});
}

void PlayScreen::OpenPage(SceneObject* page, std::function<void()> onBack) {
    // This runs after OpenPage has returned, so it holds the page as a Ref and is tied to this
    // screen. It also hides both overlays, whichever page was open. `onBack` comes last, once the
    // buttons are back; the map list passes none, hence the test.
    BackManager::RegisterBack(TiedTo(*this, [this, page = Ref(page), onBack] {
        SetActive(page, false);
        SetActive(ConnectingOverlay, false);
        SetActive(NoInternetOverlay, false);
        SetActive(MainBttnsScreen, true);
        if (onBack) onBack();
    }));
    SetActive(MainBttnsScreen, false);
    SetActive(page, true);
}

}  // namespace Ovyn
