#pragma once

#include <functional>

#include "game/common/Callbacks.h"
#include "game/widgets/animation/UIPopUpAnimation.h"

namespace Ovyn {

class Button;
enum class Badges;

/// Offers a badge for an ad. The badge is lent until the game next starts.
class PlayerBadgePopup : public Common::UI::Animation::UIPopUpAnimation {
public:
    /// How other screens open the popup; empty while the scene has none.
    static inline std::function<void(Badges selectedBadge, VoidCallback onHideAction)> ShowPopupAction;

    Ref<Image> BadgeImage;
    Ref<Image> BadgeBackground;
    Ref<Button> CloseBttn;
    Ref<Button> WatchAdsBttn;
    /// Of the present showing.
    VoidCallback OnHideAction;
    /// Set by the first showing that holds its caller up with an action; later ones of that kind are skipped.
    bool ShowInLobbyOneTime = false;

    static void Describe(Description<PlayerBadgePopup>& type);

    void ShowPopup(Badges selectedBadge, VoidCallback onHideAction);
    /// Also takes the popup's back action off the stack.
    void HidePopup();
    void ShowRandom(Badges selectedBadge);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnHidden();
    void WatchAdFor(Badges badge);

    static inline Ref<PlayerBadgePopup> actionOwner;

    bool isShowingPopup = false;
    /// Whether the back action that hides the present showing is still on the stack.
    bool backRegistered = false;
};

}  // namespace Ovyn
