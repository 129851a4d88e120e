/*
 * Builds the timelines that move panels in and out by position, alpha or scale, alone or as a
 * group. A single animation inserts its tweens, after its delay, into an empty timeline from the
 * base class, which raises the show or hide event at the end. The group asks its members for their
 * timelines, puts them into one modal timeline and refuses another start until that completes.
 */
#include "game/widgets/animation/PanelAnimations.h"

#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "game/common/editor/EditorMarks.h"

namespace Ovyn::Common::UI::Animation {
namespace {

using EditorTools::ButtonAttribute;

// The seconds of a scale animation.
constexpr float kFadeIn = 0.15f;
// Longer than the fade: the body is opaque at 0.15 s and still grows until 0.35 s.
constexpr float kGrow = 0.35f;
// Ends 0.05 s before the shrink, so the last of the scaling is not seen.
constexpr float kFadeOut = 0.2f;
constexpr float kShrink = 0.25f;

}  // namespace

void UIAnchoredPositionAnim::Describe(Description<UIAnchoredPositionAnim>& type) {
    type.Base<UIAnimationBase>();
    OVYN_FIELDS(type, Target, InPos, OutPos);
}

void UIAnchoredPositionAnim::OnCreate() {
    if (!Target) Target = Node().Get<Frame>();
    if (Target) Target->SetPosition(OutPos);
}

Tween UIAnchoredPositionAnim::In() {
    return Target ? ShowTimeline().Insert(InDelay, MoveTo(InPos, InDuration)) : Tween();
}

Tween UIAnchoredPositionAnim::Out() {
    return Target ? HideTimeline().Insert(OutDelay, MoveTo(OutPos, OutDuration)) : Tween();
}

// Dereferences the target unchecked, so In and Out test it before they call.
Tween UIAnchoredPositionAnim::MoveTo(Vec2 position, float seconds) const {
    Frame* frame = Target;
    return Tween::To(*frame, std::bind_front(&Frame::Position, frame), std::bind_front(&Frame::SetPosition, frame),
                     position, seconds);
}

void UIFadeAnim::Describe(Description<UIFadeAnim>& type) {
    type.Base<UIAnimationBase>();
    OVYN_FIELDS(type, TargetImg, TargetGroup, InValue, OutValue);
}

Tween UIFadeAnim::FadeTo(float alpha, float seconds) const {
    // The image wins when both are set. With neither, the result is an empty tween.
    if (TargetImg) return Tween::To(*TargetImg, TargetImg->Color.a, alpha, seconds);
    if (TargetGroup) return Tween::To(*TargetGroup, TargetGroup->Alpha, alpha, seconds);
    return {};
}

void UIScaleAnim::Describe(Description<UIScaleAnim>& type) {
    type.Base<UIAnimationBase>();
    OVYN_FIELDS(type, InCurve, OutCurve);
    type.Method("InTest", &UIScaleAnim::InTest).Mark(ButtonAttribute{"In"});
    type.Method("OutTest", &UIScaleAnim::OutTest).Mark(ButtonAttribute{"Out"});
}

void UIScaleAnim::OnCreate() {
    target = Node().Get<Group>();
    // Without a group the object keeps its scale and stays visible, and In and Out return empty
    // tweens.
    if (!target) return;
    target->Alpha = 0;
    Node().SetLocalScale(Vec3(0));
}

Tween UIScaleAnim::In() {
    if (!target) return {};
    return ShowTimeline()
        .Insert(InDelay, Tween::To(*target, target->Alpha, 1, kFadeIn))
        .Insert(InDelay, Tween::ScaleTo(Node(), Vec3(1), kGrow).Eased(InCurve));
}

Tween UIScaleAnim::Out() {
    if (!target) return {};
    return HideTimeline()
        .Insert(OutDelay, Tween::ScaleTo(Node(), Vec3(0), kShrink).Eased(OutCurve))
        .Insert(OutDelay, Tween::To(*target, target->Alpha, 0, kFadeOut));
}

void UIAnimGroup::Describe(Description<UIAnimGroup>& type) {
    type.Base<UIAnimationBase>();
    OVYN_FIELDS(type, UIAnimations, OnInComplete, OnOutComplete);
    type.Property("IsPlaying", &UIAnimGroup::IsPlaying);
    type.Method("InTest", &UIAnimGroup::InTest).Mark(ButtonAttribute{"In"});
    type.Method("OutTest", &UIAnimGroup::OutTest).Mark(ButtonAttribute{"Out"});
}

Tween UIAnimGroup::Play(Tween (UIAnimationBase::*build)(), float delay, const InspectorVoidEvent& completed,
                        const Event<>& done) {
    // One flag serves both directions, so Out is refused too while In still plays; the caller then
    // gets an empty tween.
    if (std::exchange(isPlaying, true)) return {};
    const Tween timeline = ModalTimeline();
    for (UIAnimationBase* animation : UIAnimations) {
        // The member pointer still calls the override of each animation. Delays add up: a group
        // delay of 0.1 and a member's own delay of 0.2 start that member at 0.3 s.
        if (animation) timeline.Insert(delay, (animation->*build)());
    }
    return timeline.OnComplete([this, &completed, &done] {
        // Cleared before the events, so that a listener can start the opposite animation at once.
        isPlaying = false;
        completed.Invoke();
        done.Raise();
    });
}

}  // namespace Ovyn::Common::UI::Animation
