/*
 * Covers the screen with a black image and fades it in and out. The public fades go through
 * `FadeTo`, which decides from `isTweening` and `isBlackOn` whether there is anything to do;
 * `Fade` then runs the tween, and `Settle` writes the end state. The immediate calls skip the
 * tween and go straight to `Settle`. `isBlackOn` changes only there, so during a fade it still
 * tells the state before it.
 */
#include "game/widgets/BlackFade.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/common/SoleInstance.h"

namespace Ovyn::Common {
namespace {

constexpr int kCanvasOrder = 9999;
constexpr float kQuickFade = 0.3f;      // s
constexpr float kQuickPause = 0.1f;     // s
constexpr float kSceneLoadFade = 0.5f;  // s

}  // namespace

void BlackFade::Describe(Description<BlackFade>& type) {
    OVYN_FIELDS(type, image);
    OVYN_STATE(type, FadeOutOnSceneLoad, isTweening, isBlackOn);
}

Ref<BlackFade> BlackFade::Instance() {
    if (IsApplicationQuitting()) return nullptr;
    // An overlay placed in a scene is preferred, and one is built only if none is found. The check
    // for quitting comes first, so that a late call creates no object during shutdown.
    if (!_instance) _instance = Scenes::FindFirst<BlackFade>();
    if (!_instance) _instance = BuildOverlay();
    return _instance;
}

BlackFade& BlackFade::BuildOverlay() {
    SceneObject& overlay = SceneObject::Create("[Black-Fade]");
    overlay.Add<Canvas>().Order = kCanvasOrder;
    Image& black = SceneObject::Create("Black-Image", &overlay).Add<Image>();
    black.Color = kBlack;
    // Matches `isBlackOn`, which starts false: a new overlay must not cover the screen before the
    // first fade.
    black.SetEnabled(false);
    Frame::Of(black).SetAnchor(Anchor::Fill);
    // Added last, when the image child that `OnCreate` looks for is already there.
    return overlay.Add<BlackFade>();
}

void BlackFade::OnCreate() {
    // A second overlay, such as one in a scene loaded again, removes itself before it subscribes,
    // so only one reacts to scene loads.
    if (Instance() != this) return Node().Destroy();
    Node().MakePersistent();
    if (!image) image = Node().GetInChildren<Image>();
    if (!image) Log::Error("[BlackFade] : Image component is missing !!");
    Scenes::OnLoaded.Subscribe(*this, &BlackFade::OnSceneLoaded);
}

void BlackFade::OnSceneLoaded() {
    // The flag is used up only if the overlay is black. A load that finds it clear leaves the flag
    // set for a later one.
    if (isBlackOn && std::exchange(FadeOutOnSceneLoad, false)) FadeOut({}, kSceneLoadFade);
}

void BlackFade::FadeIn(VoidCallback onComplete, float duration, Ease ease) {
    FadeTo(true, std::move(onComplete), duration, ease);
}

void BlackFade::FadeOut(VoidCallback onComplete, float duration, Ease ease) {
    FadeTo(false, std::move(onComplete), duration, ease);
}

void BlackFade::QuickFadeInAndOut(VoidCallback action) {
    const auto actAndReturn = [action] {
        // An action that fails must not leave the screen black.
        if (action) Guarded(nullptr, action);
        After(*Instance(), kQuickPause, [] { FadeOut({}, kQuickFade); });
    };
    // Takes about 0.7 s in all: 0.3 in, 0.1 pause, 0.3 out. If the fade in cannot start, `FadeTo`
    // calls the handler at once, so the action runs in any case.
    FadeIn(actAndReturn, kQuickFade);
}

void BlackFade::FadeTo(bool black, VoidCallback onComplete, float duration, Ease ease) {
    const auto overlay = Instance();
    if (!overlay) return;
    if (overlay->image && !overlay->isTweening && overlay->isBlackOn != black) {
        overlay->Fade(black, std::move(onComplete), duration, ease);
    } else if (onComplete) {
        // Callers put their next step in the handler, so it must run without a fade too, or a
        // scene change waiting for it would never come.
        onComplete();
    }
}

Routine BlackFade::Fade(bool black, VoidCallback onComplete, float duration, Ease ease) {
    co_await EndOfFrame();
    isTweening = true;
    image->Color = black ? kClear : kBlack;
    image->SetEnabled(true);
    // `Settle` is attached ahead of the caller's handler, so that the handler finds the flags up
    // to date and can start the opposite fade.
    Tween::To(*image, image->Color.a, black ? 1 : 0, duration)
        .Eased(ease)
        .OnComplete(TiedTo(*this, [this, black] { Settle(black); }))
        .OnComplete(std::move(onComplete));
}

void BlackFade::JumpTo(bool black) {
    const auto overlay = Instance();
    if (!overlay || !overlay->image || overlay->isBlackOn == black) return;
    // Stopped before settling, or the next step of the tween would write over the final colour.
    Tween::StopAll(*overlay->image);
    overlay->Settle(black);
}

void BlackFade::Settle(bool black) {
    isTweening = false;
    isBlackOn = black;
    image->Color = black ? kBlack : kClear;
    // Once clear, the image is switched off, because an invisible one could still take the touches
    // meant for what lies below.
    image->SetEnabled(black);
}

}  // namespace Ovyn::Common
