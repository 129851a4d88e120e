/*
 * Drives small interface animations, mostly by building tweens once at creation and leaving them
 * to run. The hand and the flares each put their steps on one looping timeline, while button
 * feedback starts new tweens at every press and release. The random picture keeps a set of drawn
 * indices between calls, and needs its image looked up before the first draw.
 */
#include "game/widgets/effects/InterfaceEffects.h"

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/TouchControls.h"

namespace Ovyn {
namespace {

constexpr float kHandTimeScale = 0.52f;
constexpr float kFlareFade = 0.1f;  // s

constexpr float kPressedAlpha = 0.5f;
constexpr float kPressedScale = 0.75f;
constexpr float kPressFade = 0.05f;    // s
constexpr float kPressShrink = 0.06f;  // s

// The tween writes straight into the alpha of the image's colour, so the other channels keep their
// values.
Tween Fade(Image& image, float alpha, float seconds) {
    return Tween::To(image, image.Color.a, alpha, seconds);
}

Tween Tilt(Image& image, float degrees, float seconds) {
    return Tween::RotateLocalTo(image.Node(), Euler(0, 0, degrees), seconds).Eased(Ease::InOutCubic);
}

// Position is reached through accessors, so the tween gets a getter and a setter. The setter reads
// y anew each time and changes only x.
Tween Slide(Image& image, float x, float seconds) {
    Frame* frame = &Frame::Of(image);
    const auto get = [frame] { return frame->Position().x; };
    const auto set = [frame](float value) { frame->SetPosition({value, frame->Position().y}); };
    return Tween::To(*frame, get, set, x, seconds);
}

/// Times are those of the timeline, which runs at `kHandTimeScale`.
struct HandStep {
    float start;
    Ref<Image> PointerHand::* hand;
    Tween (*animate)(Image& image, float value, float seconds);
    // The target for the step's function: an alpha for Fade, degrees for Tilt, an x position for
    // Slide.
    float value;
    float duration;
};

constexpr HandStep kHandSteps[] = {
    // Only the open hand shows.
    {0, &PointerHand::PointingHand, Fade, 0, 0},
    {0, &PointerHand::OpenHand, Fade, 1, 0.1f},
    // It waves.
    {0.2f, &PointerHand::OpenHand, Tilt, -30, 0.15f},
    {0.36f, &PointerHand::OpenHand, Tilt, 30, 0.3f},
    {0.66f, &PointerHand::OpenHand, Tilt, 0, 0.25f},
    // The pointing hand takes over.
    {1.06f, &PointerHand::OpenHand, Fade, 0, 0.08f},
    {1.17f, &PointerHand::PointingHand, Fade, 1, 0.08f},
    // It taps twice.
    {1.37f, &PointerHand::PointingHand, Slide, 30, 0.15f},
    {1.57f, &PointerHand::PointingHand, Slide, 0, 0.15f},
    {1.77f, &PointerHand::PointingHand, Slide, 30, 0.15f},
    {2.0f, &PointerHand::PointingHand, Fade, 0, 0.1f},
};

}  // namespace

void RandomImageLoader::Describe(Description<RandomImageLoader>& type) {
    OVYN_FIELDS(type, ImagesPaths, RatioFitter);
    type.Method("SetRandom", &RandomImageLoader::SetRandom);
}

void RandomImageLoader::OnCreate() {
    image = Node().Get<Image>();
}

void RandomImageLoader::SetRandom() {
    if (!image || ImagesPaths.empty()) return;
    const int index = DrawUnusedIndex();
    Log::Info("RANDOM: {}", index);
    // The index counts as used even if loading fails, so a path that does not load leaves the old
    // picture and is not tried again in this round.
    const std::shared_ptr<Sprite> picture = Assets::TryLoad<Sprite>(ImagesPaths[index]);
    if (!picture) return;
    image->Sprite = picture;
    if (RatioFitter) RatioFitter->Ratio = RatioOrZero(picture->Size().x, picture->Size().y);
    // Comes after the new sprite is assigned, when this image no longer holds the old one.
    Assets::ReleaseUnused();
}

int RandomImageLoader::DrawUnusedIndex() {
    // Without this reset the loop below could never end once every index is used. With three
    // paths, the fourth call empties the set and starts a new round. The comparison also covers a
    // list that has become shorter.
    if (usedImages.size() >= ImagesPaths.size()) usedImages.clear();
    while (true) {
        const int index = Random::Range(0, static_cast<int>(ImagesPaths.size()));
        // Inserting fails for an index already drawn, and the loop then draws again.
        if (usedImages.insert(index).second) return index;
    }
}

void PointerHand::Describe(Description<PointerHand>& type) {
    OVYN_FIELDS(type, OpenHand, PointingHand);
}

void PointerHand::OnCreate() {
    if (!OpenHand || !PointingHand) return;
    const Tween timeline = Tween::Timeline(*this).Looped(Tween::kForever);
    for (const auto& [start, hand, animate, value, duration] : kHandSteps) {
        // Start and duration are divided by the same factor, so the steps keep their proportions.
        // The last one starts at 2.0 / 0.52, about 3.85 s, and the round ends at 2.1 / 0.52, about
        // 4.04 s.
        timeline.Insert(start / kHandTimeScale, animate(*(this->*hand), value, duration / kHandTimeScale));
    }
}

void UIButtonFeedback::Describe(Description<UIButtonFeedback>& type) {
    OVYN_FIELDS(type, UseScale, UseFade);
}

void UIButtonFeedback::OnCreate() {
    canvasGroup = Node().Get<Group>();
    TouchButton* button = Node().Get<TouchButton>();
    if (!button) return;
    button->OnPressed.Subscribe(*this, [this] { AnimateTo(kPressedAlpha, kPressedScale); });
    // Rest is taken to be full alpha and a scale of 1, whatever the object had before the press.
    button->OnReleased.Subscribe(*this, [this] { AnimateTo(1, 1); });
}

void UIButtonFeedback::AnimateTo(float alpha, float scale) {
    if (UseFade && canvasGroup) Tween::To(*canvasGroup, canvasGroup->Alpha, alpha, kPressFade);
    if (UseScale) Tween::ScaleTo(Node(), Vec3(scale), kPressShrink);
}

void UiPoliceLights::LightComponent2d::Describe(Description<LightComponent2d>& type) {
    OVYN_FIELDS(type, Flare, ShowDelay, ShowTime);
}

void UiPoliceLights::Describe(Description<UiPoliceLights>& type) {
    OVYN_FIELDS(type, Lights, TimeScale);
}

void UiPoliceLights::OnCreate() {
    const Tween timeline = Tween::Timeline(*this);
    // A TimeScale of 2 gives a stretch of 0.5, which halves delays, show times and fades alike.
    const float stretch = RatioOrZero(1, TimeScale);
    for (const auto& [flare, showDelay, showTime] : Lights) {
        if (!flare) continue;
        // Flares start dark, since the first fade-in may come only after a delay.
        flare->Color.a = 0;
        timeline.Insert(showDelay * stretch, Fade(*flare, 1, kFlareFade * stretch));
        // The fade-out starts ShowTime after the fade-in starts, not after it ends. At a TimeScale
        // of 1, a delay of 0.2 s and a time of 0.3 s put it at 0.5 s, ending at 0.6 s.
        timeline.Insert((showDelay + showTime) * stretch, Fade(*flare, 0, kFlareFade * stretch));
    }
    // Without a flare that is set, nothing was inserted and there is no round to repeat.
    if (timeline.Duration() > 0) timeline.Looped(Tween::kForever);
}

void Spinner::Describe(Description<Spinner>& type) {
    OVYN_FIELDS(type, DegreesPerSecond);
}

}  // namespace Ovyn
