#pragma once

#include "game/common/Callbacks.h"
#include "game/play/prompts/Prompt.h"

namespace Ovyn {

class Button;

/// The popup behind the pause button, with the settings as its second page. The game goes on beneath it.
class PauseScreen : public Prompt {
public:
    Ref<Button> PauseBttn;
    Ref<Common::UI::Animation::UIScaleAnim> PauseFrame;
    Ref<Common::UI::Animation::UIScaleAnim> SettingsFrame;
    Ref<Button> RestartBttn;
    Ref<Button> TeleportToCarBttn;
    Ref<Button> SettingsBttn;
    Ref<Button> MainMenuBttn;

    static void Describe(Description<PauseScreen>& type);

    /// Loads a scene by its build index behind the loading screen, without the ad pauses.
    static Task<> LoadScene(int sceneIndex);
    /// Disconnects on purpose and returns the setup to free roam.
    static void LeavePlay();
    /// Leaves play for the main menu, without the ad pauses.
    static void ReturnToMainMenu();

private:
    void OnCreate() override;

    void BindWhenAtRest(Button& button, void (PauseScreen::*action)());
    void Pause();
    void ResetCar();
    void TeleportToCar();
    void OpenSettings();
    void CloseSettings();
    void GoToMainMenu();
    void DismissThen(const char* placement, VoidCallback action);

    VoidCallback afterHide;
};

}  // namespace Ovyn
