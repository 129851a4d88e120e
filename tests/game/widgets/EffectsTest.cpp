/*
 * Runs the decorative effects, from random pictures and police lights to the waving hand and
 * button feedback, and samples colours, angles and scales at chosen moments. The tests move game
 * time forward with RunFrames, RunFor and RunUntil, so the sample times have to fall inside the
 * phases of each animation. Several of them also cover missing references and objects destroyed or
 * released halfway.
 */
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "game/widgets/effects/InterfaceEffects.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

using EffectsTest = GameTest;

TEST_F(EffectsTest, EveryPictureIsShownBeforeAnyComesAgain) {
    // The object starts inactive, so the first SetActive(true) in the loop is also the first time
    // a picture is chosen.
    SceneObject& picture = Build(R"({"active": false, "Image": {}, "AspectFitter": {}, "RandomImageLoader": {
        "ImagesPaths": ["Flags-Shiny-64/JO", "Flags-Shiny-64/KW", "Flags-Shiny-64/OM"], "RatioFitter": "."}})");
    for (int pass = 0; pass < 3; ++pass) {
        std::set<std::string> shown;
        for (int enabling = 0; enabling < 3; ++enabling) {
            picture.SetActive(true);
            shown.insert(picture.Get<Image>()->Sprite->ResourcePath);
            picture.SetActive(false);
        }
        // Three enablings must show three different pictures in each pass, so a picture may return
        // only after the whole set has been used.
        EXPECT_EQ(shown.size(), 3);
    }
    EXPECT_FLOAT_EQ(picture.Get<AspectFitter>()->Ratio, 4.0f / 3);
}

TEST_F(EffectsTest, EffectsWithNothingToActOnDoNothing) {
    // Between them these cover an empty list, a path without a picture, missing references and a
    // light without a flare.
    SceneObject& object =
        Build(R"({"Image": {}, "RandomImageLoader": {}, "RandomImageLoader#2": {"ImagesPaths": ["None"]},
        "WheelRotation": {}, "LightBox": {}, "PointerHand": {}, "UIButtonFeedback": {}, "UiPoliceLights": {"Lights": [{}]}})");
    RunFrames(2);
    EXPECT_FALSE(object.Get<Image>()->Sprite);
}

TEST_F(EffectsTest, ALightBoxGlowsWithItsLightAndAWheelFollowsAnother) {
    SceneObject& lamp = Build(R"({"Light": {"Color": [1, 0.5, 0, 1], "Intensity": 2}, "LightBox": {}, "children": {
        "Box": {"MeshRenderer": {"Materials": [{}]}, "WheelRotation": {"RefTransform": "Hub"}},
        "Hub": {"rotation": [30, 0, 0]}}})");
    RunFrames(1);
    const MeshRenderer& box = *lamp.GetInChildren<MeshRenderer>();
    // The light's colour is multiplied by its intensity, alpha included: (1, 0.5, 0, 1) * 2 = (2,
    // 1, 0, 2).
    EXPECT_EQ(box.Materials[0]->Color, (Color{2, 1, 0, 2}));
    EXPECT_EQ(box.Materials[0]->Emission, (Color{2, 1, 0, 2}));
    EXPECT_NEAR(box.Node().EulerAngles().x, 30, 0.01f);
}

TEST_F(EffectsTest, PoliceLightsTakeTurnsForEver) {
    SceneObject& bar =
        Build(R"({"children": {"Red": {"Image": {}}, "Blue": {"Image": {}}}, "UiPoliceLights": {"TimeScale": 0.5,
        "Lights": [{"Flare": "Red", "ShowTime": 0.2}, {"Flare": "Blue", "ShowDelay": 0.3, "ShowTime": 0.2}]}})");
    const auto alphas = [&] { return Vec2(bar.Child(0).Get<Image>()->Color.a, bar.Child(1).Get<Image>()->Color.a); };
    RunFor(0.3f);
    // Samples 0.6 seconds apart must alternate between red and blue, and three rounds show that
    // the sequence starts again by itself.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(alphas(), Vec2(1, 0));
        RunFor(0.6f);
        EXPECT_EQ(alphas(), Vec2(0, 1));
        RunFor(0.6f);
    }
    bar.DestroyNow();
    // Time goes on after the bar is destroyed, so a sequence still running would reach for images
    // that no longer exist.
    RunFor(1);
}

TEST_F(EffectsTest, TheHandWavesThenTapsInEveryRound) {
    auto& hand = *Build(R"({"PointerHand": {"OpenHand": "Open", "PointingHand": "Pointing"},
        "children": {"Open": {"Image": {}}, "Pointing": {"Image": {}}}})")
                      .Get<PointerHand>();
    // A round lasts 2.1 units of scaled time, about 4 seconds at the rate of 0.52. The first wave
    // is therefore sampled at 0.66 / 0.52, or about 1.27 seconds, and the second at 2.76 / 0.52,
    // or about 5.3.
    for (const float roundStart : {0.0f, 2.1f}) {
        RunUntil([&] { return Time::Now() * 0.52f >= roundStart + 0.66f; });
        EXPECT_NEAR(hand.OpenHand->Node().EulerAngles().z, 30, 1);
        EXPECT_EQ(hand.PointingHand->Color.a, 0);
        RunUntil([&] { return Time::Now() * 0.52f >= roundStart + 1.53f; });
        EXPECT_EQ(hand.OpenHand->Color.a, 0);
        EXPECT_EQ(Frame::Of(*hand.PointingHand).Position().x, 30);
    }
}

TEST_F(EffectsTest, ATouchButtonComesBackFromAPressHoweverShort) {
    SceneObject& button = Build(R"({"Canvas": {}, "children": {"Gas": {
        "Frame": {"Size": [200, 200]}, "Image": {}, "Group": {}, "TouchButton": {}, "UIButtonFeedback": {}}}})")
                              .Child(0);
    RunFrames(1);
    Fingers::Press(Fingers::CenterOf(button));
    RunFor(0.1f);
    EXPECT_EQ(button.Get<Group>()->Alpha, 0.5f);
    EXPECT_EQ(button.LocalScale(), Vec3(0.75f));
    Fingers::Lift();
    // This tap begins and ends while the button is still on its way back from the first press. The
    // feedback must settle at full alpha and scale, not at a value caught in mid-animation.
    Fingers::Tap(button);
    RunFor(0.1f);
    EXPECT_EQ(button.Get<Group>()->Alpha, 1);
    EXPECT_EQ(button.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Ovyn
