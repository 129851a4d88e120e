#pragma once

#include "game/widgets/animation/PanelAnimations.h"

namespace Ovyn::Common::UI::Animation {

/// The base of every popup: a body that pops up over a dimmed backdrop. The back gate is closed while it moves.
/// Its look is the template Widgets/PopupScreen.
class UIPopUpAnimation : public UIAnimationBase {
public:
    /// Holds the other two, and is active only while the popup shows.
    Ref<SceneObject> ScreenRoot;
    Ref<Image> DimImage;
    Ref<UIScaleAnim> PopupRoot;

    /// With `registerBack` a back action hides the popup.
    void Show(bool registerBack);
    /// Leaves the back stack alone: a button that closes a popup shown with `registerBack` should perform a back
    /// action.
    void Hide() { Out(); }

    Tween In() override;
    Tween Out() override;
    void OnCreate() override;

    static void Describe(Description<UIPopUpAnimation>& type);

private:
    Tween DimTo(float alpha, float seconds) const;

    Tween hiding;
};

}  // namespace Ovyn::Common::UI::Animation
