/*
 * Supplies the timelines that the animations fill, each with its closing step already attached. A
 * modal one also closes the back gate, and a count of those still running lets OnDestroy reopen
 * it.
 */
#include "game/widgets/animation/UIAnimationBase.h"

#include "game/widgets/BackManager.h"

namespace Ovyn::Common::UI::Animation {

void UIAnimationBase::Describe(Description<UIAnimationBase>& type) {
    OVYN_FIELDS(type, InDuration, OutDuration, InDelay, OutDelay);
    type.Method("In", &UIAnimationBase::In);
    type.Method("Out", &UIAnimationBase::Out);
}

void UIAnimationBase::OnDestroy() {
    // A count above zero means that the step which reopens the gate has not run.
    if (runningModalTimelines > 0 && BackManager::HasInstance()) BackManager::SetCanBack(true);
}

Tween UIAnimationBase::ShowTimeline() {
    return Tween::Timeline(*this).OnComplete([this] { OnShow.Raise(); });
}

Tween UIAnimationBase::HideTimeline() {
    return Tween::Timeline(*this).OnComplete([this] { OnHide.Raise(); });
}

Tween UIAnimationBase::ModalTimeline() {
    // Counted when built, not when it starts to play.
    ++runningModalTimelines;
    BackManager::SetCanBack(false);
    return Tween::Timeline(*this).OnComplete([this] {
        --runningModalTimelines;
        BackManager::SetCanBack(true);
    });
}

}  // namespace Ovyn::Common::UI::Animation
