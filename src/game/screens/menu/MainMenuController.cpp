/*
 * Keeps a stack of open screens and lets its top decide what the top bar shows. Buttons lead
 * through Bind to Open, which registers a back handler, pushes the screen and shows it; going back
 * hides the screen and pops it. The chat shows and hides itself, so its callbacks only push and
 * pop a title. At startup the loading screen stays until the garage's cars are ready.
 */
#include "game/screens/menu/MainMenuController.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/text/LanguageSelector.h"
#include "game/online/ads/AdsHelper.h"
#include "game/screens/chat/CloudChatManager.h"
#include "game/screens/chat/CloudChatUi.h"
#include "game/screens/garage/CarsPanel.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/LoadingScreen.h"
#include "game/widgets/animation/UIPopUpAnimation.h"

namespace Ovyn {
namespace {

// Saved flags are found under these names, so a renamed key no longer finds what was saved before.
constexpr const char* kUsernamePopupKey = "uNPoPs";
constexpr const char* kFirstMissionKey = "gFlM";
constexpr float kSettleSeconds = 2.5f;

}  // namespace

void SharedTopBar::Describe(Description<SharedTopBar>& type) {
    OVYN_FIELDS(type, MainBar, BackTitleBar, TitleTxt);
}

// This and ShowMainBar switch both bars each time, so exactly one of them is left active.
void SharedTopBar::ShowTitleBack(const std::string& title) {
    TitleTxt->SetText(title);
    SetActive(MainBar, false);
    SetActive(BackTitleBar, true);
}

void SharedTopBar::ShowMainBar() {
    SetActive(MainBar, true);
    SetActive(BackTitleBar, false);
}

void MainMenuController::UIScreen::Describe(Description<UIScreen>& type) {
    OVYN_FIELDS(type, Root, Title);
}

void MainMenuController::Describe(Description<MainMenuController>& type) {
    OVYN_FIELDS(type, TopBar, PlayBttn, GarageBttn, SettingsBttn, StoreBttn, MainRoot, PlayScreen, GarageScreen,
                SettingsScreen, StoreScreen, ChatScreenTitle, ChatUiScreen, ChatUiRoot, UserNamePopup,
                ChatChangeUsernameBttn);
    type.Property("FinishedFirstLaunchMission", &MainMenuController::FinishedFirstLaunchMission);
    type.Method("OpenStore", &MainMenuController::OpenStore);
}

bool MainMenuController::UsernamePopupShown() {
    return Preferences::GetInt(kUsernamePopupKey) == 1;
}

void MainMenuController::SetUsernamePopupShown() {
    Preferences::SetInt(kUsernamePopupKey, 1);
}

bool MainMenuController::FinishedFirstLaunchMission() {
    return Preferences::GetInt(kFirstMissionKey) == 1;
}

void MainMenuController::SetFinishedFirstLaunchMission() {
    Preferences::SetInt(kFirstMissionKey, 1);
}

// Must stay the same key and value that SetFinishedFirstLaunchMission writes, since
// FinishedFirstLaunchMission accepts only 1.
std::pair<std::string, Preferences::Value> MainMenuController::FirstLaunchMissionDone() {
    return {kFirstMissionKey, 1};
}

void MainMenuController::OnValidate() {
    GarageScreen.Title.OnValidate();
    SettingsScreen.Title.OnValidate();
}

void MainMenuController::OnCreate() {
    Instancer::OnCreate();
    Bind(PlayBttn, PlayScreen, {"main_play_bttn", false, "main_play_bttn"});
    Bind(GarageBttn, GarageScreen, {"main_garage_bttn", true, "main_garage_back_bttn"});
    Bind(SettingsBttn, SettingsScreen, {"main_settings_bttn", true, "main_settings_back_bttn"});
    // The store does not go through Bind: opening it asks for no ad, and OpenStore ignores a tap
    // while the store is open, though the tap is still logged.
    StoreBttn->OnClick.Subscribe(*this, [this] {
        OpenStore();
        AnalyticsMan::LogEvent("main_store_bttn");
    });
    if (ChatUiScreen) {
        ChatUiScreen->OnOpen = [this] { OnChatOpened(); };
        ChatUiScreen->OnClose = [this] { OnChatClosed(); };
    }
    if (ChatChangeUsernameBttn && UserNamePopup) {
        ChatChangeUsernameBttn->OnClick.Subscribe(*this, [this] { UserNamePopup->Show(true); });
    }
    // The language is chosen on a screen whose title is showing.
    LanguageSelector::OnLanguageChange.Subscribe(*this, &MainMenuController::ShowTopOfStack);
    Cloud::Social::CloudChatManager::AdoptSignedInUserId();
    RevealWhenReady();
}

void MainMenuController::OpenStore() {
    // The currency bar, which opens the store, also shows above the store itself.
    if (!StoreScreen.Root->IsActiveSelf()) Open(StoreScreen, "main_store_back_bttn");
}

// The handler keeps a reference to the screen and copies only the pointers in `placements`. The
// screen must therefore be a member of this controller, and the labels must be literals or live as
// long.
void MainMenuController::Bind(Button* button, const UIScreen& screen, Placements placements) {
    if (!button) return;
    button->OnClick.Subscribe(*this, [this, &screen, placements] {
        Open(screen, placements.Back);
        Ads::AdsHelper::ShowInterstitialByOrder(placements.OpenEveryNTimes, placements.Open);
        AnalyticsMan::LogEvent(placements.Open);
    });
}

void MainMenuController::Open(const UIScreen& screen, const char* backPlacement) {
    // Registered first, so that what the screen opens as it appears lies above it.
    BackManager::RegisterBack(TiedTo(*this, [this, &screen, backPlacement] {
        SetActive(screen.Root, false);
        // Pop removes whatever is on top, not this screen by name, so screens have to be left in
        // the reverse of the order they were opened in.
        Pop();
        Ads::AdsHelper::ShowInterstitialByOrder(true, backPlacement);
    }));
    Push(screen);
    SetActive(screen.Root, true);
}

void MainMenuController::Push(const UIScreen& screen) {
    // The stack holds pointers into this object's own UIScreen members and owns nothing.
    currentScreen.push_back(&screen);
    ShowTopOfStack();
}

void MainMenuController::Pop() {
    // Popping an empty stack is allowed and just shows the main menu again.
    if (!currentScreen.empty()) currentScreen.pop_back();
    ShowTopOfStack();
}

// With the store opened over the garage the bar shows the store's title, after one pop the
// garage's, and after the second the main bar and MainRoot return. The title is fetched anew each
// time, which is why a language change only has to call this.
void MainMenuController::ShowTopOfStack() {
    SetActive(MainRoot, currentScreen.empty());
    if (currentScreen.empty()) {
        TopBar->ShowMainBar();
    } else {
        TopBar->ShowTitleBack(currentScreen.back()->Title.GetValueFixed());
    }
}

void MainMenuController::OnChatOpened() {
    Push(ChatScreenTitle);
    AnalyticsMan::LogEvent("main_chat_bttn");
    // The popup opens by itself only the first time. If there is no popup the flag stays unset, so
    // it can still appear once later.
    if (UsernamePopupShown() || !UserNamePopup) return;
    // With a back handler of its own, so that back closes it rather than the chat beneath it.
    UserNamePopup->Show(true);
    SetUsernamePopupShown();
}

void MainMenuController::OnChatClosed() {
    Pop();
    AnalyticsMan::LogEvent("main_chat_closed");
}

// OnCreate starts this without waiting for it. The panel's instance is tested before its flag
// because it may not exist yet. If the panel never becomes initialized, neither the fade nor the
// back button is reached from here.
Task<> MainMenuController::RevealWhenReady() {
    co_await Until([] { return CarsPanel::Instance() && CarsPanel::Instance()->IsInitialized; });
    co_await Seconds(kSettleSeconds);
    // The loading screen is hidden from within the fade, so the change to the menu is covered.
    Common::BlackFade::QuickFadeInAndOut([] { LoadingScreen::HideLoading(); });
    BackManager::SetCanBack(true);
}

}  // namespace Ovyn
