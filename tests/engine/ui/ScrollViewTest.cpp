/*
 * Drives the scrolling views with simulated fingers and mouse, then checks where the items end up.
 * ShowList builds the same five items for each type of view, and time passes only through the
 * frames that a test runs, so a check on movement follows RunFor or RunFrames. An item counts as
 * shown when its centre meets the view's.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Button.h"
#include "engine/ui/InterfaceTest.h"

namespace Ovyn {
namespace {

using namespace Fingers;

class ScrollViewTest : public InterfaceTest {
protected:
    /// A view of 300 × 300 over five buttons of that size. A mirrored row runs from the right in Arabic.
    void ShowList(std::string_view type, bool horizontal, bool mirrored = false) {
        std::string items;
        for (int i = 0; i < 5; ++i) {
            items += fmt::format(R"({}"Item{}": {{"Frame": {{"Size": 300}}, "Button": {{}}}})", i > 0 ? "," : "", i);
        }
        const char* row = mirrored
                              ? R"("Frame": {"Anchor": "LeftEdge", "FitWidth": true}, "RowLayout": {"Mirror": true})"
                              : R"("Frame": {"Anchor": "LeftEdge", "FitWidth": true}, "RowLayout": {})";
        const char* content =
            horizontal ? row : R"("Frame": {"Anchor": "TopEdge", "FitHeight": true}, "ColumnLayout": {})";
        // Doubled braces come out of fmt::format as single ones. The view scrolls along one axis
        // only, the one its items are laid out on.
        Show(fmt::format(R"("View": {{"Frame": {{"Size": 300}}, "Mask": {{}},
                                     "{}": {{"Content": "Content", "Horizontal": {}, "Vertical": {}}},
                                     "children": {{"Content": {{{}, "children": {{{}}}}}}}}})",
                         type, horizontal, !horizontal, content, items));
    }

    Vec2 Middle() const { return RectOf("View").Center(); }
};

// Five items of 300 make 1500, so a view of 300 has 1200 to travel. The drag covers 500 and
// coasting the rest. The vertical position runs from 1 at the top to 0 at the bottom.
TEST_F(ScrollViewTest, ADragScrollsInPlaceOfClickingAndCoastsToTheEnd) {
    ShowList("ScrollView", false);
    Get<Button>("Item0").OnClick.Subscribe(*canvas, [] { ADD_FAILURE() << "clicked"; });
    const ScrollView& view = Get<ScrollView>("View");
    EXPECT_EQ(view.VerticalPosition(), 1);

    Slide(Middle(), {0, 500}, 5);
    EXPECT_FALSE(Get<Button>("Item0").IsPressed());
    EXPECT_NEAR(RectOf("Item0").Center().y, Middle().y + 500, 0.1f);
    Lift();
    RunFor(3);
    EXPECT_THAT(RectOf("Item4").Center(), IsNear(Middle(), 0.01f));
    EXPECT_EQ(view.VerticalPosition(), 0);
}

// Item1 starts just outside the view's mask, so the first lookup finds nothing until the wheel has
// brought it in.
TEST_F(ScrollViewTest, WhatIsScrolledOutOfViewCannotBeTapped) {
    ShowList("ScrollView", false);
    EXPECT_EQ(WidgetAt(RectOf("Item1").Center()), nullptr);
    InputFeed::MouseMove(Middle());
    InputFeed::MouseWheel(-2);
    RunFrames(1);
    EXPECT_EQ(WidgetAt(RectOf("Item1").Center()), &At("Item1"));
}

TEST_F(ScrollViewTest, AnEndlessListComesRoundBothWays) {
    ShowList("EndlessList", true);
    Get<EndlessList>("View").Init();
    // The items repeat every 1500. Moving the content right by 300 brings up the one before Item0,
    // which is Item4; moving it left by 3300 passes 11 items, and 11 modulo 5 is 1.
    for (const auto& [position, item] : {std::pair(0, "Item0"), {300, "Item4"}, {-3300, "Item1"}}) {
        Get<Frame>("Content").SetPosition({position, 0});
        RunFrames(1);
        EXPECT_THAT(RectOf(item).Center(), IsNear(Middle(), 0.01f)) << item;
    }
}

TEST_F(ScrollViewTest, ASnapViewRestsOnAPanel) {
    ShowList("SnapView", true);
    SnapView& view = Get<SnapView>("View");
    // 200 is more than half of a panel's 300, so the nearest rest is the next panel.
    Slide(Middle(), {-200, 0}, 60);
    Lift();
    RunFor(1);
    EXPECT_EQ(view.CurrentPanel(), 1);
    EXPECT_THAT(RectOf("Item1").Center(), IsNear(Middle(), 0.01f));

    // There are panels 0 to 4, so 9 ends at the last.
    view.GoToPanel(9);
    RunFor(1);
    EXPECT_THAT(RectOf("Item4").Center(), IsNear(Middle(), 0.01f));
}

// In Arabic the first item of a mirrored row is at its right end, and that is where the view opens.
TEST_F(ScrollViewTest, AMirroredRowOpensOnItsFirstItemInBothLanguages) {
    for (const char* type : {"ScrollView", "SnapView"}) {
        for (const bool rightToLeft : {false, true}) {
            // Set before the list is built, since the test is about where a view opens.
            Interface::SetRightToLeft(rightToLeft);
            ShowList(type, true, true);
            EXPECT_THAT(RectOf("Item0").Center(), IsNear(Middle(), 0.01f)) << type << rightToLeft;
            // Clears away this list before the next one is shown under the same names.
            canvas->DestroyNow();
        }
    }
}

}  // namespace
}  // namespace Ovyn
