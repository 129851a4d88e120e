/*
 * Opens the game from black and makes sure that a language is chosen before the main menu loads.
 * OnStart branches on a stored flag: if it is set, the loading screen shows and the menu follows
 * after a fixed delay; if not, the scene waits for one of two buttons, and Choose goes on from
 * there.
 */
#include "game/screens/shell/SplashScreen.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "game/common/settings/SoundSettings.h"
#include "game/profile/setup/GameUtil.h"
#include "game/screens/shell/SplashVideoPlayer.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/LoadingScreen.h"

namespace Ovyn {
namespace {

constexpr const char* kLanguageSelectedKey = "lls";
constexpr float kFadeSeconds = 0.5f;
constexpr float kLoadingSeconds = 4;

}  // namespace

void SplashScreen::Describe(Description<SplashScreen>& type) {
    OVYN_FIELDS(type, LanguageSelection, ArabicBttn, EnglishBttn);
    type.Property("LanguageSelected", &SplashScreen::LanguageSelected);
}

bool SplashScreen::LanguageSelected() {
    // SetLanguageSelected stores true as 1, and no other number counts as chosen.
    return Preferences::GetInt(kLanguageSelectedKey) == 1;
}

void SplashScreen::SetLanguageSelected(bool selected) {
    Preferences::SetInt(kLanguageSelectedKey, selected);
}

void SplashScreen::LoadNextScene() {
    GameUtil::LoadScene("MainMenu", LoadMode::Single, /*fade=*/false, /*showInterstitial=*/false, "load_scene",
                        /*showAppOpen=*/true);
}

void SplashScreen::OnStart() {
    Screen::KeepAwake(true);
    // Black goes up in one step, so that the fade below starts from a covered screen.
    Common::BlackFade::ShowImmediate();
    BackManager::SetCanBack(false);
    BackManager::LastBackCallEnabled = false;
    Common::BlackFade::FadeOut({}, kFadeSeconds);
    SetActive(LanguageSelection, !LanguageSelected());
    SoundSettings::Initialize(&Mixer::Main());

    if (LanguageSelected()) {
        LoadingScreen::ShowLoading();
        After(*this, kLoadingSeconds, LoadNextScene);
        // Leaves the language buttons unbound, so that they cannot start a second load during the
        // delay.
        return;
    }
    ArabicBttn->OnClick.Subscribe(*this, [] { Choose(LanguageSelector::Languages::Arabic); });
    EnglishBttn->OnClick.Subscribe(*this, [] { Choose(LanguageSelector::Languages::English); });
}

void SplashScreen::OnDestroy() {
    // The event is static and outlives this scene, so its handlers are dropped here, whoever added
    // them.
    SplashVideoPlayer::FinishedPlaying.Clear();
}

void SplashScreen::Choose(LanguageSelector::Languages language) {
    LanguageSelector::SetSelectedLanguage(language);
    // Set after the language, so that a run cut short between the two asks again.
    SetLanguageSelected(true);
    LoadNextScene();
}

}  // namespace Ovyn
