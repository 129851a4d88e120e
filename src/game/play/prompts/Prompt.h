#pragma once

#include "game/widgets/animation/UIPopUpAnimation.h"

namespace Ovyn {

/// A popup that the back key and its own buttons both close, leaving no handler behind to swallow the next back press.
class Prompt : public Common::UI::Animation::UIPopUpAnimation {
public:
    static void Describe(Description<Prompt>& type);

    /// Each does nothing when the prompt is that way already.
    void Open();
    void Dismiss();

    Tween In() override;
    Tween Out() override;

private:
    bool isOpen = false;
};

}  // namespace Ovyn
