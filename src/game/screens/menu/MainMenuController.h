#pragma once

#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/common/Callbacks.h"
#include "game/common/Instancer.h"
#include "game/common/text/LocalizedString.h"

namespace Ovyn {

class Button;
class Label;
class LifecycleEvents;

namespace Cloud::Social {
class CloudChatUi;
}
namespace Common::UI::Animation {
class UIPopUpAnimation;
}

/// The bar along the top of the menu: the player's profile, or a back button with the open screen's title.
class SharedTopBar : public Component {
public:
    Ref<SceneObject> MainBar;
    Ref<SceneObject> BackTitleBar;
    Ref<Label> TitleTxt;

    static void Describe(Description<SharedTopBar>& type);

    /// The title is ready for a label.
    void ShowTitleBack(const std::string& title);
    void ShowMainBar();
};

/// The main menu and the stack of screens opened over it.
class MainMenuController : public Common::Instancer<MainMenuController> {
public:
    struct UIScreen {
        Ref<SceneObject> Root;
        LocalizedString Title;

        static void Describe(Description<UIScreen>& type);
    };

    Ref<SharedTopBar> TopBar;
    Ref<Button> PlayBttn;
    Ref<Button> GarageBttn;
    Ref<Button> SettingsBttn;
    Ref<Button> StoreBttn;
    Ref<SceneObject> MainRoot;

    UIScreen PlayScreen;
    UIScreen GarageScreen;
    UIScreen SettingsScreen;
    UIScreen StoreScreen;
    UIScreen ChatScreenTitle;  ///< Only the title: the chat shows and hides itself.

    Ref<Cloud::Social::CloudChatUi> ChatUiScreen;
    Ref<LifecycleEvents> ChatUiRoot;
    Ref<Common::UI::Animation::UIPopUpAnimation> UserNamePopup;
    Ref<Button> ChatChangeUsernameBttn;

    static void Describe(Description<MainMenuController>& type);

    void OpenStore();

    static bool UsernamePopupShown();
    static void SetUsernamePopupShown();
    static bool FinishedFirstLaunchMission();
    static void SetFinishedFirstLaunchMission();
    /// The stored form of the mission finished, for a reward to save with its gold.
    static std::pair<std::string, Preferences::Value> FirstLaunchMissionDone();

    void OnValidate();

private:
    /// The labels that opening and leaving a screen give to analytics and the ad policy.
    struct Placements {
        const char* Open;
        bool OpenEveryNTimes;
        const char* Back;
    };

    void OnCreate() override;

    void Bind(Button* button, const UIScreen& screen, Placements placements);
    void Open(const UIScreen& screen, const char* backPlacement);
    void Push(const UIScreen& screen);
    void Pop();
    void ShowTopOfStack();
    void OnChatOpened();
    void OnChatClosed();
    Task<> RevealWhenReady();

    std::vector<const UIScreen*> currentScreen;
};

}  // namespace Ovyn
