#pragma once

#include <string>

#include "game/common/Singleton.h"

namespace Ovyn {

class Group;
class Label;

/// The two waiting overlays: a full screen while a scene loads, and a small panel while an operation waits.
class LoadingScreen : public Common::Singleton<LoadingScreen> {
public:
    Ref<Group> LoadingPanel;
    Ref<Group> PopUpLoadingPanel;
    Ref<Label> PopUpLoadingTxt;

    static void ShowLoading(bool fadeIn = false);
    static void HideLoading(bool fadeOut = false);

    /// The back gate is closed while the small panel shows. Its text is given ready for a label.
    static void ShowPopUpLoading(bool fadeIn = false, const std::string& loadingText = "");
    static void HidePopUpLoading(bool fadeOut = false);

    static void Describe(Description<LoadingScreen>& type);

private:
    void OnCreate() override;
};

/// For a button that sends the player out of the game: the small panel shows until the game has the focus again.
class ShowPopupLoadingOnClick : public Component {
public:
    bool AutoHideOnAppFocus = true;

    static void Describe(Description<ShowPopupLoadingOnClick>& type);

private:
    void OnCreate() override;
    void OnFocus(bool focused) override;

    bool loadingShown = false;
};

}  // namespace Ovyn
