/*
 * Shows and hides a popup by running the backdrop's fade and the body's scale animation on one
 * timeline. Show first finishes a hide still under way, then wraps In in a modal timeline and
 * raises OnShow. Out is modal by itself, switches the screen root off at its end and raises
 * OnHide.
 */
#include "game/widgets/animation/UIPopUpAnimation.h"

#include "engine/ui/Image.h"
#include "game/widgets/BackManager.h"

namespace Ovyn::Common::UI::Animation {
namespace {

constexpr float kDimAlpha = 0.99f;

// Seconds on the timeline.
constexpr float kBodyStart = 0.1f;
// On the way in the body moves from 0.1 to 0.45 s, if it has no delay of its own, and the backdrop
// from 0.25 to 0.5 s.
constexpr float kDimStart = 0.25f;
constexpr float kDimIn = 0.25f;
constexpr float kDimOut = 0.15f;

}  // namespace

void UIPopUpAnimation::Describe(Description<UIPopUpAnimation>& type) {
    type.Base<UIAnimationBase>();
    OVYN_FIELDS(type, ScreenRoot, DimImage, PopupRoot);
    type.Method("Show", &UIPopUpAnimation::Show);
    type.Method("Hide", &UIPopUpAnimation::Hide);
}

void UIPopUpAnimation::OnCreate() {
    if (DimImage) DimImage->Color.a = 0;
    SetActive(ScreenRoot, false);
}

void UIPopUpAnimation::Show(bool registerBack) {
    // A hide that ended later would take the popup away again.
    if (hiding.IsPlaying()) hiding.Complete();
    if (registerBack) BackManager::RegisterBack(TiedTo(*this, [this] { Hide(); }));
    ModalTimeline().Insert(0, In()).OnComplete([this] { OnShow.Raise(); });
}

Tween UIPopUpAnimation::In() {
    // Done when the timeline is built, so the root is already active when the tweens begin.
    SetActive(ScreenRoot, true);
    return Tween::Timeline(*this)
        .Insert(kDimStart, DimTo(kDimAlpha, kDimIn))
        .Insert(kBodyStart, PopupRoot ? PopupRoot->In() : Tween());
}

Tween UIPopUpAnimation::Out() {
    // Kept so that Show can complete it early, which also runs the steps below.
    hiding = ModalTimeline().Insert(kDimStart, DimTo(0, kDimOut));
    if (PopupRoot) hiding.Insert(kBodyStart, PopupRoot->Out());
    return hiding.OnComplete([this] {
        SetActive(ScreenRoot, false);
        OnHide.Raise();
    });
}

Tween UIPopUpAnimation::DimTo(float alpha, float seconds) const {
    return DimImage ? Tween::To(*DimImage, DimImage->Color.a, alpha, seconds) : Tween();
}

}  // namespace Ovyn::Common::UI::Animation
