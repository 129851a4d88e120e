/*
 * Checks the black overlay that hides the screen during changes: its timing, when handlers run,
 * how it blocks touches and how it survives scene loads. The overlay is one object shared across
 * scenes, so the tests look it up by path whenever they read it.
 */
#include "game/widgets/BlackFade.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn::Common {
namespace {

class BlackFadeTest : public GameTest {
protected:
    static const Image& Black() { return *SceneObject::FindActive("[Black-Fade]/Black-Image")->Get<Image>(); }

    int calls = 0;
    const VoidCallback count = [this] { ++calls; };
};

TEST_F(BlackFadeTest, AQuickFadeRunsItsActionBehindBlack) {
    float alphaAtAction = 0, timeOfAction = 0;
    BlackFade::QuickFadeInAndOut([&] {
        alphaAtAction = Black().Color.a;
        timeOfAction = Time::Now();
        // A throwing action must be logged and must not leave the screen black.
        throw std::runtime_error("a failing action");
    });
    RunFor(0.6f);
    EXPECT_EQ(alphaAtAction, 1);
    EXPECT_NEAR(timeOfAction, 0.3f, 2 * kFrame);
    EXPECT_TRUE(Logged("a failing action"));
    EXPECT_TRUE(Black().IsEnabled());
    // The fade takes 0.3 seconds each way around the action, so black is still shown at 0.6 and
    // gone by 0.8.
    RunFor(0.2f);
    EXPECT_FALSE(Black().IsEnabled());
}

TEST_F(BlackFadeTest, ARefusedFadeRunsItsHandlerAtOnceAndAStoppedOneNever) {
    // Nothing is black yet, so the fade out is refused and its handler runs immediately.
    BlackFade::FadeOut(count, 1);
    EXPECT_EQ(calls, 1);
    BlackFade::FadeIn(count, 1);
    RunFor(0.5f);
    EXPECT_NEAR(Black().Color.a, 0.5f, 0.05f);
    BlackFade::FadeIn(count, 1);
    EXPECT_EQ(calls, 2);

    // Stops the first fade halfway, so its pending handler is dropped and the count stays at 2.
    BlackFade::ShowImmediate();
    RunFor(1);
    EXPECT_EQ(Black().Color.a, 1);
    EXPECT_EQ(calls, 2);
}

TEST_F(BlackFadeTest, BlackBlocksTouchesAndOutlivesSceneLoads) {
    SceneObject& button =
        *Build(R"({"Canvas": {"Order": 9400}, "children": {"B": {"use": "Widgets/Button"}}})").Find("B");
    button.Get<Button>()->OnClick.Subscribe(button, count);
    BlackFade::ShowImmediate();
    RunFrames(1);
    Fingers::Tap(button);
    EXPECT_EQ(calls, 0);
    BlackFade::HideImmediate();
    Fingers::Tap(button);
    EXPECT_EQ(calls, 1);

    // The new scene brings its own overlay, which must give way to the existing one.
    AddContent("scenes/Next.json", R"({"children": {"Second": {"BlackFade": {}}}})");
    BlackFade::ShowImmediate();
    BlackFade::FadeOutOnSceneLoad = true;
    Scenes::Load("Next");
    RunFor(0.7f);
    EXPECT_FALSE(SceneObject::FindActive("Second"));
    EXPECT_FALSE(Black().IsEnabled());
}

TEST_F(BlackFadeTest, AnOverlayWithoutAnImageStillRunsHandlers) {
    Make<BlackFade>();
    EXPECT_TRUE(Logged("[BlackFade] : Image component is missing !!"));
    BlackFade::ShowImmediate();
    BlackFade::FadeIn(count, 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Ovyn::Common
