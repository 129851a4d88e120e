#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Ovyn {

class AspectFitter;
class Group;
class Image;

/// Gives the image on its object another picture at each enabling. All are shown before any comes again.
class RandomImageLoader : public Component {
public:
    std::vector<std::string> ImagesPaths;
    Ref<AspectFitter> RatioFitter;

    void SetRandom();

    static void Describe(Description<RandomImageLoader>& type);

private:
    void OnCreate() override;
    void OnEnable() override { SetRandom(); }
    int DrawUnusedIndex();

    Ref<Image> image;
    std::set<int> usedImages;
};

/// A tutorial hand that waves and then taps, again and again.
class PointerHand : public Component {
public:
    Ref<Image> OpenHand;
    Ref<Image> PointingHand;

    static void Describe(Description<PointerHand>& type);

private:
    void OnCreate() override;
};

/// Dims and shrinks the touch button on its object while it is held.
class UIButtonFeedback : public Component {
public:
    bool UseScale = true;
    /// Needs a `Group` on the object.
    bool UseFade = true;

    static void Describe(Description<UIButtonFeedback>& type);

private:
    void OnCreate() override;
    void AnimateTo(float alpha, float scale);

    Ref<Group> canvasGroup;
};

/// Flashes its flares in an endless round.
class UiPoliceLights : public Component {
public:
    struct LightComponent2d {
        Ref<Image> Flare;
        float ShowDelay = 0;  // s into the round
        float ShowTime = 0;   // s

        static void Describe(Description<LightComponent2d>& type);
    };

    std::vector<LightComponent2d> Lights;
    float TimeScale = 1;

    static void Describe(Description<UiPoliceLights>& type);

private:
    void OnCreate() override;
};

/// Turns its object clockwise, to show that the game is waiting.
class Spinner : public Component {
public:
    float DegreesPerSecond = 300;

    static void Describe(Description<Spinner>& type);

private:
    void OnFrame() override { Node().Rotate({0, 0, -DegreesPerSecond * Time::UnscaledDelta()}); }
};

}  // namespace Ovyn
