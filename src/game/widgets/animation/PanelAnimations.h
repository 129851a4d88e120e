#pragma once

#include <vector>

#include "game/common/InspectorEvent.h"
#include "game/widgets/animation/UIAnimationBase.h"

namespace Ovyn {

class Frame;
class Group;
class Image;

namespace Common::UI::Animation {

/// Slides a frame, its own by default, between two anchored positions. It starts out.
class UIAnchoredPositionAnim : public UIAnimationBase {
public:
    Ref<Frame> Target;
    Vec3 InPos;
    Vec3 OutPos;

    Tween In() override;
    Tween Out() override;
    void OnCreate() override;

    static void Describe(Description<UIAnchoredPositionAnim>& type);

private:
    Tween MoveTo(Vec2 position, float seconds) const;
};

/// Fades an image, or else a group, between two alphas. It starts out.
class UIFadeAnim : public UIAnimationBase {
public:
    Ref<Image> TargetImg;
    Ref<Group> TargetGroup;
    float InValue = 1;
    float OutValue = 0;

    Tween In() override { return ShowTimeline().Insert(InDelay, FadeTo(InValue, InDuration)); }
    Tween Out() override { return HideTimeline().Insert(OutDelay, FadeTo(OutValue, OutDuration)); }
    void OnCreate() override { FadeTo(OutValue, 0).Complete(); }

    static void Describe(Description<UIFadeAnim>& type);

private:
    Tween FadeTo(float alpha, float seconds) const;
};

/// Pops its own object, which needs a `Group`, in and out. It starts invisible, and its durations are fixed.
class UIScaleAnim : public UIAnimationBase {
public:
    Curve InCurve;
    Curve OutCurve;

    Tween In() override;
    Tween Out() override;
    void OnCreate() override;

    // Commands for editing tools.
    void InTest() { In(); }
    void OutTest() { Out(); }

    static void Describe(Description<UIScaleAnim>& type);

private:
    Ref<Group> target;
};

/// Plays several animations together, with the back gate closed. While it plays it refuses to start again.
class UIAnimGroup : public UIAnimationBase {
public:
    std::vector<Ref<UIAnimationBase>> UIAnimations;
    InspectorVoidEvent OnInComplete;
    InspectorVoidEvent OnOutComplete;

    bool IsPlaying() const { return isPlaying; }
    Tween In() override { return Play(&UIAnimationBase::In, InDelay, OnInComplete, OnShow); }
    Tween Out() override { return Play(&UIAnimationBase::Out, OutDelay, OnOutComplete, OnHide); }

    // Commands for editing tools.
    void InTest() { In(); }
    void OutTest() { Out(); }

    static void Describe(Description<UIAnimGroup>& type);

private:
    Tween Play(Tween (UIAnimationBase::*build)(), float delay, const InspectorVoidEvent& completed,
               const Event<>& done);

    bool isPlaying = false;
};

}  // namespace Common::UI::Animation
}  // namespace Ovyn
