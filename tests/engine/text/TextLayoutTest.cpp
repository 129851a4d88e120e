/*
 * Lays out text in boxes of a given size and reads back the placed glyphs, the fitted size and the
 * caret. Lines gathers the glyphs into strings, so wrapping, direction and tags can be checked as
 * plain text. Expected Arabic comes from Shaping::Shape, which ties these tests to that code. A
 * random test then looks for positions that aren't finite, and the last one checks how fonts deal
 * with unusable files.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/text/Shaping.h"
#include "engine/text/Typeface.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

/// The lines from the top down, each as it is drawn from the left.
std::vector<std::string> Lines(const TextLayout& layout) {
    // Keyed by the negated height, so the map's ascending order runs from the top line down.
    // Glyphs share a line when their heights are exactly equal, and they are joined in the order
    // in which the layout holds them.
    std::map<float, std::string> byDepth;
    for (const PlacedGlyph& glyph : layout.Glyphs()) byDepth[-glyph.Pen.y] += Utf8::Encode(glyph.Code);
    std::vector<std::string> lines;
    lines.reserve(byDepth.size());
    for (const auto& [depth, line] : byDepth) lines.push_back(line);
    return lines;
}

TEST(TextLayout, WrapsAtSpacesAndInsideOverlongWords) {
    const TextStyle style{.Size = 20, .Wrap = true};
    // Five characters fit into 60 units at this size: "00 00" stays whole, and a word of seven
    // zeros is cut after the fifth.
    EXPECT_THAT(Lines({"00 00 00\n0", Font::Sans(), style, {60, 500}}), testing::ElementsAre("00 00", "00", "0"));
    EXPECT_THAT(Lines({"0000000", Font::Sans(), style, {60, 500}}), testing::ElementsAre("00000", "00"));
}

TEST(TextLayout, PutsTheStartOfArabicOnTopWhetherItWasShapedOrNot) {
    const std::string written = "باب باب سلام";
    const std::vector<std::string> expected{Shaping::Shape("باب باب"), Shaping::Shape("سلام")};
    for (const bool rightToLeft : {false, true}) {
        const TextStyle style{.Size = 100, .Wrap = true, .RightToLeft = rightToLeft};
        // Shaped text holds its first words at the right end, so wrapping has to take the top line
        // from there.
        EXPECT_EQ(Lines({Shaping::Shape(written), Font::Sans(), style, {400, 500}}), expected);
        // Unshaped text is tried just with RightToLeft set, where the layout does the shaping
        // itself.
        if (rightToLeft) EXPECT_EQ(Lines({written, Font::Sans(), style, {400, 500}}), expected);
    }
}

TEST(TextLayout, ReadsEachParagraphFromWhereItsFirstLetterPutsIt) {
    const TextStyle style{.Size = 40, .RightToLeft = true};
    const TextLayout mixed("GT باب OK\nباب GT سلام", Font::Sans(), style, {2000, 500});
    EXPECT_THAT(Lines(mixed), testing::ElementsAre("GT " + Shaping::Shape("باب") + " OK",
                                                   Shaping::Shape("سلام") + " GT " + Shaping::Shape("باب")));
}

TEST(TextLayout, ReadsTagsOnlyInRichText) {
    const std::string text = "a<size=200%><color=#FF0000>b</color></size><i>";
    const TextLayout rich(text, Font::Sans(), {.Size = 20}, {500, 100});
    EXPECT_THAT(Lines(rich), testing::ElementsAre("ab<i>"));
    // 200% of 20. The glyph after it is the "<" of <i>, a tag that isn't recognised and so is
    // drawn as text, back at size 20.
    EXPECT_EQ(rich.Glyphs()[1].Size, 40);
    EXPECT_EQ(rich.Glyphs()[1].Color, (Color{1, 0, 0}));
    EXPECT_EQ(rich.Glyphs()[2].Size, 20);
    EXPECT_THAT(Lines({text, Font::Sans(), {.RichText = false}, {500, 100}}), testing::ElementsAre(text));
}

TEST(TextLayout, ShrinksToFitAsFarAsItMay) {
    const TextLayout fitted("0000000000", Font::Sans(), {.Size = 40, .MinSize = 10}, {120, 100});
    EXPECT_FALSE(fitted.Overflows());
    EXPECT_NEAR(fitted.Size().x, 116, 5);
    // Shrinking stops at MinSize even though the line is still too wide, and the layout reports
    // the overflow.
    const TextLayout tooLong("0000000000", Font::Sans(), {.Size = 40, .MinSize = 30}, {120, 100});
    EXPECT_TRUE(tooLong.Overflows());
    EXPECT_EQ(tooLong.FontSize(), 30);
}

TEST(TextLayout, MovesTheCaretLeftwardThroughArabic) {
    const TextLayout layout("باب", Font::Sans(), {.Alignment = TextAlignment::Right, .RightToLeft = true}, {300, 50});
    EXPECT_NEAR(layout.CaretPosition(0).x, 300, 0.01f);
    // Three letters have four caret places, 0 to 3, beginning at the right edge of the box.
    // CaretIndexAt has to lead from each place back to its index.
    for (int index = 1; index <= 3; ++index) {
        EXPECT_LT(layout.CaretPosition(index).x, layout.CaretPosition(index - 1).x);
        EXPECT_EQ(layout.CaretIndexAt(layout.CaretPosition(index), 3), index);
    }
}

TEST(TextLayout, PlacesWhateverAnotherPlayerMaySend) {
    const std::vector<std::string> pieces{"لا",     "بَ",      "a",       "12",          " ",   "\n",
                                          "(",      "<b>",    "</size>", "<size=1e38>", "{0}", "\u202E",
                                          "\u2067", "\u2069", "\u2029",  "\uFEFF",      "😀",  "\xFF"};
    // A fixed seed makes a failing round come back on the next run.
    Random::Seed(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int count = Random::Range(0, 30); count > 0; --count) text += pieces[Random::Range(0, int(pieces.size()))];
        // The divisors 2, 3 and 5 share no factor, so 30 rounds go through each combination of
        // rich text, direction and prior shaping. The width starts at 0, and the text may be
        // empty.
        const TextStyle style{.MinSize = 28, .Wrap = true, .RichText = round % 3 == 0, .RightToLeft = round % 2 == 0};
        const TextLayout layout(round % 5 == 0 ? Shaping::Shape(text) : text, Font::Sans(), style, {round % 200, 50});
        for (const PlacedGlyph& glyph : layout.Glyphs()) ASSERT_TRUE(IsFinite(glyph.Pen)) << text;
        // The index may lie beyond the end of the text, which must still give a finite place.
        ASSERT_TRUE(IsFinite(layout.CaretPosition(round % 40))) << text;
    }
}

TEST(Font, LeavesOutFilesThatAreMissingOrCorrupt) {
    LogWatch log;
    const TemporaryFolder folder;
    EXPECT_EQ(Typeface::Open(folder.Write("Broken.ttf", "no font")), nullptr);
    EXPECT_TRUE(log.Take("Broken.ttf"));

    // The absent file is logged and passed over, and the next one in the list still serves. A
    // letter that no file covers gives a null Face.
    const Font font({"Absent.ttf", "NotoSans-Regular.ttf"}, {});
    EXPECT_TRUE(log.Take("fonts/Absent.ttf"));
    EXPECT_NE(font.Find(U'a').Face, nullptr);
    EXPECT_EQ(font.Find(U'ب').Face, nullptr);
}

}  // namespace
}  // namespace Ovyn
