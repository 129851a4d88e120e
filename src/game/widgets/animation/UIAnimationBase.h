#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace Ovyn::Common::UI::Animation {

/// How a panel appears and disappears. A subclass that overrides a hook calls its base's first.
class UIAnimationBase : public Component {
public:
    // In seconds.
    float InDuration = 0.15f;
    float OutDuration = 0.15f;
    float InDelay = 0;
    float OutDelay = 0;

    /// Raised when the timeline completes.
    Event<> OnShow;
    Event<> OnHide;

    /// Each builds a timeline, which plays by itself unless it is put into another.
    virtual Tween In() = 0;
    virtual Tween Out() = 0;

    /// Opens the back gate if a transition that closed it is cut short.
    void OnDestroy() override;

    static void Describe(Description<UIAnimationBase>& type);

protected:
    /// Empty timelines that raise `OnShow` or `OnHide` when they complete.
    Tween ShowTimeline();
    Tween HideTimeline();

    /// An empty timeline that keeps the back gate closed from now until it completes.
    Tween ModalTimeline();

private:
    int runningModalTimelines = 0;
};

}  // namespace Ovyn::Common::UI::Animation
