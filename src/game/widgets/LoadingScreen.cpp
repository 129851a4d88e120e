/*
 * Shows and hides two loading panels, one for the whole screen and one as a popup, by fading their
 * alpha. The static calls find the singleton and share `ShowPanel` and `HidePanel`. The popup also
 * closes the gate of `BackManager` while it is up, so every showing needs a matching hide.
 * `ShowPopupLoadingOnClick` ties the popup to a button and can take it down when the application
 * regains focus.
 */
#include "game/widgets/LoadingScreen.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "game/common/text/LanguageSelector.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/OwnButton.h"

namespace Ovyn {
namespace {

constexpr float kFadeSeconds = 1;

Tween FadeTo(Group& panel, float alpha) {
    // Starts from the present alpha, so a panel hidden halfway through its fade in goes down from
    // there without a jump. It takes the full second all the same.
    return Tween::To(panel, panel.Alpha, alpha, kFadeSeconds).Eased(Ease::InOutSine);
}

void ShowPanel(Group* panel, bool fadeIn) {
    if (!panel) return;
    // A fade out still running would switch the panel off at its end, after it had been shown
    // again.
    Tween::StopAll(*panel);
    // Set in both cases, since an earlier fade out leaves the alpha at 0 and the panel would open
    // unseen.
    panel->Alpha = fadeIn ? 0 : 1;
    if (fadeIn) FadeTo(*panel, 1);
    SetActive(panel, true);
}

void HidePanel(Group* panel, bool fadeOut) {
    if (!panel) return;
    Tween::StopAll(*panel);
    if (!fadeOut) return SetActive(panel, false);
    // The panel stays active until the fade ends, as switching it off now would cut the fade
    // short.
    FadeTo(*panel, 0).OnComplete([panel] { SetActive(panel, false); });
}

}  // namespace

void LoadingScreen::Describe(Description<LoadingScreen>& type) {
    OVYN_FIELDS(type, LoadingPanel, PopUpLoadingPanel, PopUpLoadingTxt);
    type.Method("ShowLoading", &ShowLoading);
    type.Method("HideLoading", &HideLoading);
    type.Method("ShowPopUpLoading", &ShowPopUpLoading);
    type.Method("HidePopUpLoading", &HidePopUpLoading);
}

void LoadingScreen::OnCreate() {
    Singleton::OnCreate();
    SetActive(LoadingPanel, false);
    SetActive(PopUpLoadingPanel, false);
    // A scene loads behind this screen: the texts of its panels are readied then, and not when one opens.
    Scenes::OnLoaded.Subscribe(*this, [](Scene& scene, LoadMode) { LanguageSelector::PrepareTexts(scene); });
}

void LoadingScreen::ShowLoading(bool fadeIn) {
    if (const auto screen = Instance()) ShowPanel(screen->LoadingPanel, fadeIn);
}

void LoadingScreen::HideLoading(bool fadeOut) {
    if (const auto screen = Instance()) HidePanel(screen->LoadingPanel, fadeOut);
}

void LoadingScreen::ShowPopUpLoading(bool fadeIn, const std::string& loadingText) {
    const auto screen = Instance();
    if (!screen) return;
    if (screen->PopUpLoadingTxt) screen->PopUpLoadingTxt->SetText(loadingText);
    SetActive(screen->PopUpLoadingTxt, !loadingText.empty());  // an empty label would push the spinner off centre
    ShowPanel(screen->PopUpLoadingPanel, fadeIn);
    // Reached only when there is a screen. Without one no popup shows, and the back key keeps
    // working.
    BackManager::SetCanBack(false);
}

void LoadingScreen::HidePopUpLoading(bool fadeOut) {
    if (const auto screen = Instance()) HidePanel(screen->PopUpLoadingPanel, fadeOut);
    // Outside the check, so the gate opens even if the screen is gone. It opens at once, while the
    // popup may still be fading.
    BackManager::SetCanBack(true);
}

void ShowPopupLoadingOnClick::Describe(Description<ShowPopupLoadingOnClick>& type) {
    OVYN_FIELDS(type, AutoHideOnAppFocus);
}

void ShowPopupLoadingOnClick::OnCreate() {
    OnOwnButtonClick(*this, [this] {
        LoadingScreen::ShowPopUpLoading();
        loadingShown = true;
    });
}

void ShowPopupLoadingOnClick::OnFocus(bool focused) {
    // The exchange comes last, so the mark is cleared only when the popup is really hidden.
    // Regaining focus without a click before it leaves a popup opened by other code alone.
    if (focused && AutoHideOnAppFocus && std::exchange(loadingShown, false)) LoadingScreen::HidePopUpLoading();
}

}  // namespace Ovyn
