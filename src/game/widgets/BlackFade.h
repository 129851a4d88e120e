#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ease.h"
#include "game/common/Callbacks.h"

namespace Ovyn {

class Image;

namespace Common {

/// The black overlay that hides scene changes and screen switches. It lies above everything, blocks touches while it
/// shows, and lasts for the whole run.
class BlackFade : public Component {
public:
    /// Makes the next scene load that finds the overlay black fade it out.
    static inline bool FadeOutOnSceneLoad = false;

    /// Found or made. None once the application is quitting.
    static Ref<BlackFade> Instance();

    /// A fade begins at the end of the frame. One that cannot (another is running, or there is nothing to do) runs
    /// its handler at once.
    static void FadeIn(VoidCallback onComplete, float duration, Ease ease = Ease::InOutSine);
    static void FadeOut(VoidCallback onComplete, float duration, Ease ease = Ease::InOutSine);
    /// Runs the action behind a short blink.
    static void QuickFadeInAndOut(VoidCallback action);

    /// These stop a running fade, whose handler then never runs.
    static void ShowImmediate() { JumpTo(true); }
    static void HideImmediate() { JumpTo(false); }

    bool IsBlackOn() const { return isBlackOn; }
    bool IsTweening() const { return isTweening; }

    static void Describe(Description<BlackFade>& type);

private:
    static BlackFade& BuildOverlay();
    static void FadeTo(bool black, VoidCallback onComplete, float duration, Ease ease);
    static void JumpTo(bool black);

    void OnCreate() override;
    void OnSceneLoaded();
    Routine Fade(bool black, VoidCallback onComplete, float duration, Ease ease);
    void Settle(bool black);

    static inline Ref<BlackFade> _instance;

    Ref<Image> image;
    bool isTweening = false;
    bool isBlackOn = false;
};

}  // namespace Common
}  // namespace Ovyn
