/*
 * Steps popup and group animations through time and checks that the back gate is closed while they
 * move and open once they rest. MakePopup and MakeGroup build the two kinds from JSON, and the
 * tests then interrupt, repeat or destroy them partway. The waits add up within a test, so
 * changing a delay or a duration shifts the later checks.
 */
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/animation/UIPopUpAnimation.h"
#include "support/GameTest.h"

namespace Ovyn::Common::UI::Animation {
namespace {

class PanelAnimationsTest : public GameTest {
protected:
    static UIPopUpAnimation& MakePopup() {
        return *Build(R"({"use": "Widgets/PopupScreen", "Canvas": {},
            "UIPopUpAnimation": {"ScreenRoot": "Screen", "DimImage": "Backdrop", "PopupRoot": "Body"}})")
                    .Get<UIPopUpAnimation>();
    }

    // The delays add up: Fade starts 0.2 seconds after the group is told to play, and Slide at 0.2
    // + 0.1 = 0.3.
    static UIAnimGroup& MakeGroup() {
        return *Build(R"({"UIAnimGroup": {"InDelay": 0.2, "UIAnimations": ["Slide", "Fade"]}, "children": {
            "Slide": {"Frame": {}, "UIAnchoredPositionAnim": {"OutPos": [-100, 5, 0], "InDelay": 0.1}},
            "Fade": {"Group": {}, "UIFadeAnim": {"TargetGroup": ".", "InValue": 0.8}}}})")
                    .Get<UIAnimGroup>();
    }
};

TEST_F(PanelAnimationsTest, APopupClosesTheGateWhileItMoves) {
    UIPopUpAnimation& popup = MakePopup();
    EXPECT_FALSE(popup.ScreenRoot->IsActive());
    popup.Show(true);
    RunFor(0.2f);
    EXPECT_EQ(popup.DimImage->Color.a, 0);
    RunFor(0.25f);
    // At 0.45 seconds the popup is still moving, so back is refused. At 0.55 it has come to rest.
    EXPECT_FALSE(BackManager::PerformBack());
    RunFor(0.1f);
    EXPECT_EQ(popup.DimImage->Color.a, 0.99f);
    EXPECT_EQ(popup.PopupRoot->Node().LocalScale(), Vec3(1));

    // Show(true) registered a back handler, so this press is what hides the popup. The gate is
    // closed again until the hiding ends.
    EXPECT_TRUE(BackManager::PerformBack());
    RunFor(0.35f);
    EXPECT_FALSE(BackManager::CanBack());
    RunFor(0.1f);
    EXPECT_FALSE(popup.ScreenRoot->IsActive());
    EXPECT_TRUE(BackManager::CanBack());
    EXPECT_EQ(BackManager::HandlerCount(), 0);
}

TEST_F(PanelAnimationsTest, APopupShownWhileItHidesStays) {
    UIPopUpAnimation& popup = MakePopup();
    popup.Show(false);
    RunFor(1);
    popup.Hide();
    RunFor(0.2f);
    // The popup is shown again 0.2 seconds into its hiding, whose ending must no longer switch the
    // screen off.
    popup.Show(false);
    RunFor(1);
    EXPECT_TRUE(popup.ScreenRoot->IsActive());
    EXPECT_EQ(popup.PopupRoot->Node().Get<Group>()->Alpha, 1);
}

TEST_F(PanelAnimationsTest, AGroupPlaysItsChildrenOnceAfterItsDelay) {
    UIAnimGroup& group = MakeGroup();
    const Frame& slide = *group.Node().GetInChildren<Frame>();
    const Group& fade = *group.Node().GetInChildren<Group>();
    std::string order;
    group.OnInComplete.Subscribe(group, [&] { order += "complete "; });
    group.OnShow.Subscribe(group, [&] { order += "show "; });

    group.In();
    // The second call comes while the group is already playing and must not start it again. A
    // restart would add names to order.
    group.In();
    RunFor(0.15f);
    EXPECT_EQ(fade.Alpha, 0);
    RunFor(0.1f);
    EXPECT_GT(fade.Alpha, 0);
    // At 0.25 seconds Fade has begun, but Slide still waits at its OutPos.
    EXPECT_EQ(slide.Position(), Vec2(-100, 5));
    EXPECT_FALSE(BackManager::CanBack());
    RunFor(0.25f);
    EXPECT_EQ(fade.Alpha, 0.8f);
    EXPECT_EQ(slide.Position(), Vec2(0));
    EXPECT_EQ(order, "complete show ");
    EXPECT_TRUE(BackManager::CanBack() && !group.IsPlaying());
}

TEST_F(PanelAnimationsTest, OneDestroyedInMidTransitionOpensTheGateItClosed) {
    UIPopUpAnimation& popup = MakePopup();
    popup.Show(true);
    RunFor(0.2f);
    // The transition can no longer finish and open the gate itself, so destruction has to do it.
    popup.Node().DestroyNow();
    EXPECT_TRUE(BackManager::PerformBack());

    UIAnimGroup& group = MakeGroup();
    group.Out();
    group.Node().DestroyNow();
    EXPECT_TRUE(BackManager::CanBack());

    // Here the gate was closed by someone else. A popup that is not moving does not own it and
    // must not open it when destroyed.
    BackManager::SetCanBack(false);
    MakePopup().Node().DestroyNow();
    RunFor(1);
    EXPECT_FALSE(BackManager::CanBack()) << "one at rest leaves the gate alone";
}

}  // namespace
}  // namespace Ovyn::Common::UI::Animation
