/*
 * Builds small canvases from JSON, runs a frame so that they are laid out, and compares the
 * resulting rectangles with figures worked out by hand. Rectangles are given as x, y, width and
 * height from the bottom left of the screen. Changes to direction, screen size or components are
 * followed by another frame before anything is read. The last two tests collect what the canvases
 * paint into a batch and examine its runs and vertices.
 */
#include "engine/ui/Icon.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"

namespace Ovyn {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, PlacesFramesByTheirAnchors) {
    // A centred box of 100 by 50 starts at (1920 - 100) / 2 = 910 and (1080 - 50) / 2 = 515. The
    // pivot follows the anchor unless it is given, so at TopRight the box ends 10 from the right:
    // 1920 - 10 - 100 = 1810. An edge anchor stretches: 1920 - 10 - 30 = 1880.
    const struct {
        const char* frame;
        Rect expected;
    } cases[] = {
        {R"({})", {0, 0, 1920, 1080}},
        {R"({"Size": [100, 50]})", {910, 515, 100, 50}},
        {R"({"Size": [100, 50], "Anchor": "TopRight", "Position": [-10, -20]})", {1810, 1010, 100, 50}},
        {R"({"Anchor": "Center", "Pivot": [0, 0], "Size": [100, 50]})", {960, 540, 100, 50}},
        {R"({"Anchor": "BottomEdge", "Size": [0, 50], "Inset": [10, 0, 30, 0]})", {10, 0, 1880, 50}},
        {R"({"Anchor": "Left", "Size": [100, 50], "Position": [10, 0], "Mirror": true})", {1810, 515, 100, 50}},
    };
    // Set for all cases, to show that just the one with "Mirror" moves to the other side.
    Interface::SetRightToLeft(true);
    for (const auto& [frame, expected] : cases) {
        Show(fmt::format(R"("Box": {{"Frame": {}}})", frame));
        EXPECT_EQ(RectOf("Box"), expected) << frame;
        SceneObject& copy = Instantiate(At("Box"), {.Parent = canvas});
        RunFrames(1);
        EXPECT_EQ(Frame::Of(copy).ScreenRect(), expected) << "copy of " << frame;
    }
}

// Always 1080 high, so that text and touch targets take the same share of the height; never under 4:3's width.
TEST_F(LayoutTest, KeepsTheDesignHeightOnEveryShapeOfScreen) {
    Show(R"("Box": {})");
    // Pairs of screen pixels and canvas units. At 1260 by 540 a unit is half a pixel, which gives
    // 2520 units of width. A square screen would be 1080 units wide at the design height, so the
    // width is held at 1440 and the height grows instead.
    const std::pair<Vec2, Vec2> cases[] = {{{960, 720}, {1440, 1080}},
                                           {{1920, 1080}, {1920, 1080}},
                                           {{1260, 540}, {2520, 1080}},
                                           {{720, 720}, {1440, 1440}}};
    for (const auto& [screen, units] : cases) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        RunFrames(1);
        EXPECT_EQ(Get<Frame>("Box").Extent(), units);
        EXPECT_EQ(RectOf("Box"), Rect::Between(Vec2(0), screen));
    }
}

TEST_F(LayoutTest, AFrameStaysWhereItsObjectIsMoved) {
    Show(R"("Box": {"Frame": {"Size": [100, 100]}})");
    At("Box").SetPosition({200, 300, 0});
    // Two frames, as a layout that wrote the old place back might do so in the second. Position
    // counts from the centre of the screen: 200 - 960 = -760 and 300 - 540 = -240.
    RunFrames(2);
    EXPECT_EQ(RectOf("Box").Center(), Vec2(200, 300));
    EXPECT_EQ(Get<Frame>("Box").Position(), Vec2(-760, -240));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndRunsInReadingOrder) {
    Show(R"("Row": {
        "Frame": {"Anchor": "BottomLeft", "Size": [500, 100]},
        "RowLayout": {"Spacing": 10, "Padding": 20, "Mirror": true},
        "children": {
            "Fixed": {"Frame": {"Size": [100, 0]}},
            "Hidden": {"active": false, "Frame": {"Size": [100, 0]}},
            "Empty": {"Frame": {"FitWidth": true}, "Label": {}},
            "Growing": {"Frame": {"Grow": 1}}}})");
    EXPECT_EQ(RectOf("Fixed"), (Rect{20, 20, 100, 60}));
    // Inside the padding 460 units are left, less 100 for Fixed and one gap of 10: 350. The hidden
    // and the empty child take up neither room nor a gap.
    EXPECT_EQ(RectOf("Growing"), (Rect{130, 20, 350, 60}));

    Interface::SetRightToLeft(true);
    RunFrames(1);
    // Counted from the right now: 500 - 20 - 100 = 380.
    EXPECT_EQ(RectOf("Fixed"), (Rect{380, 20, 100, 60}));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithWrappedTextAndGridRows) {
    Show(R"("Column": {
        "Frame": {"Anchor": "TopLeft", "Size": [250, 0], "FitHeight": true},
        "ColumnLayout": {"Spacing": 10},
        "children": {
            "Text": {"Frame": {"FitHeight": true}, "Label": {"Text": "00", "FontSize": 100, "Wrap": true}},
            "Grid": {"Frame": {"FitHeight": true}, "GridLayout": {"CellSize": [100, 50], "Spacing": 20},
                     "children": {"A": {}, "B": {}, "C": {}}}}})");
    // One line of text takes 130. Two cells and a gap need 220 of the 250 units, so the third cell
    // starts a new row and the grid is 50 + 20 + 50 = 120 high.
    EXPECT_NEAR(RectOf("Column").height, 130 + 10 + 120, 0.01f);
    EXPECT_THAT(RectOf("C").Min(), IsNear(Vec2(0, 1080 - 260), 0.01f));

    // Too wide for one line now, so the text takes two, 260 in all, and the column has to grow
    // with it.
    Get<Label>("Text").SetText("00 000");
    RunFrames(1);
    EXPECT_NEAR(RectOf("Column").height, 260 + 10 + 120, 0.01f);
}

// A layout knows which helpers an object has from the last change of its components; enabling is asked each time.
TEST_F(LayoutTest, FollowsLayoutsAndFittersAddedSwitchedOrRemovedAfterALayout) {
    Show(R"("Box": {"Frame": {"Size": [100, 50]}, "children": {"A": {"Frame": {"Size": [20, 0]}}}})");
    auto& wide = At("Box").Add<AspectFitter>();
    wide.Ratio = 4;
    auto& square = At("Box").Add<AspectFitter>();
    auto& row = At("Box").Add<RowLayout>();
    RunFrames(1);
    // The first enabled fitter decides: ratio 4 makes the height 100 / 4 = 25. The row stretches A
    // to the same height.
    EXPECT_EQ(RectOf("Box"), (Rect{910, 527.5f, 100, 25}));
    EXPECT_EQ(RectOf("A"), (Rect{910, 527.5f, 20, 25}));

    wide.SetEnabled(false);
    RunFrames(1);
    // With the first one switched off the second takes over, and its default ratio gives a square.
    EXPECT_EQ(RectOf("Box"), (Rect{935, 515, 50, 50}));

    square.RemoveNow();
    row.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(RectOf("Box"), (Rect{910, 515, 100, 50}));
    // Without the row, A returns to its own frame, 20 wide and 0 high in the middle of the box.
    EXPECT_EQ(RectOf("A"), (Rect{950, 540, 20, 0}));
}

TEST_F(LayoutTest, PaintsInCanvasOrderWithGroupAlphaAndMasks) {
    Show(R"(
        "Lifted": {"Canvas": {"Order": 1}, "Image": {"Color": "#FF0000"}},
        "Faded": {"Group": {"Alpha": 0.5}, "Mask": {}, "Frame": {"Size": [100, 100]},
                  "children": {"Inside": {"Image": {"Color": "#00FF00"}},
                               "Outside": {"Frame": {"Position": [500, 0]}, "Image": {}}}})");
    FlatBatch batch;
    ScreenOverlay().Raise(batch);
    // Lifted stands first in the document, but its canvas order paints it last, so the final
    // vertex is red. The six indices of the first run are one quad, Inside: Outside lies wholly
    // beyond the mask and is left out.
    ASSERT_EQ(batch.Runs().size(), 2u);
    EXPECT_EQ(batch.Runs()[0].Style.Clip, RectOf("Faded"));
    EXPECT_EQ(batch.Runs()[0].IndexCount, 6);
    // Half of 255, rounded up, from the alpha of the group.
    EXPECT_EQ(batch.Vertices().front().Color.a, 128);
    EXPECT_EQ(batch.Vertices().back().Color.r, 255);
}

TEST_F(LayoutTest, AMirroredIconPaintsTheMirrorImageOfAPlainOneOfTheSameGlyphInArabicOnly) {
    Interface::SetRightToLeft(true);
    Show(R"(
        "Plain": {"Frame": {"Size": [100, 100], "Position": [-300, 0]}, "Icon": {"Name": "chevron_left"}},
        "Turned": {"Frame": {"Size": [100, 100], "Position": [300, 0]}, "Icon": {"Name": "chevron_left", "Mirror": true}},
        "Again": {"Frame": {"Size": [100, 100]}, "Icon": {"Name": "chevron_left"}})");
    // Each icon is one quad: its ink's left and right edges from its frame's centre, and the texture's u there.
    struct Painted {
        float left, right, uLeft, uRight;
    };
    const auto paint = [&] {
        FlatBatch batch;
        ScreenOverlay().Raise(batch);
        std::vector<Painted> quads;
        const char* names[] = {"Plain", "Turned", "Again"};
        // Takes four vertices at a time. The quads are matched to names by position, which relies
        // on siblings being painted in document order.
        for (std::size_t first = 0; first + 4 <= batch.Vertices().size(); first += 4) {
            const auto corners = std::span(batch.Vertices()).subspan(first, 4);
            // Finds the outer corners by x, whatever order the quad's corners come in, and takes u
            // from those same corners.
            const auto [west, east] =
                std::ranges::minmax(corners, {}, [](const FlatVertex& corner) { return corner.Position.x; });
            const float center = RectOf(names[first / 4]).Center().x;
            quads.push_back({west.Position.x - center, east.Position.x - center, west.UV.x, east.UV.x});
        }
        return quads;
    };

    std::vector<Painted> quads = paint();
    ASSERT_EQ(quads.size(), 3u);
    const auto [plain, turned, again] = std::tie(quads[0], quads[1], quads[2]);
    EXPECT_LT(plain.uLeft, plain.uRight);
    // Mirrored about the centre of the frame, the left edge of one is the negated right edge of
    // the other. The texture has to be turned as well, or the ink would just be moved.
    EXPECT_NEAR(turned.left, -plain.right, 0.01f);
    EXPECT_NEAR(turned.right, -plain.left, 0.01f);
    EXPECT_EQ(turned.uLeft, plain.uRight);
    EXPECT_EQ(turned.uRight, plain.uLeft);
    // A mirrored one leaves nothing behind for a plain one of the same glyph that is painted after it.
    EXPECT_EQ(again.left, plain.left);
    EXPECT_EQ(again.uLeft, plain.uLeft);

    Interface::SetRightToLeft(false);
    // The three names bound above refer to elements of the old vector, so from here on the quads
    // are reached by index.
    quads = paint();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_NEAR(quads[1].left, quads[0].left, 0.01f);
    EXPECT_EQ(quads[1].uLeft, quads[0].uLeft);
}

}  // namespace
}  // namespace Ovyn
