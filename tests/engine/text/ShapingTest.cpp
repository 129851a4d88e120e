/*
 * Compares Arabic text as it is written with the joined and reordered forms in which it is drawn
 * from the left. Shape is tried on texts that hold tags and placeholders, Convert and its variants
 * on plain ones, where the digit mode and the direction of the line are passed in or found in the
 * text. The last two tests cover recognising unshaped text and filtering out what a font can't
 * draw.
 */
#include "engine/text/Shaping.h"

#include <gmock/gmock.h>

#include "engine/core/Strings.h"

namespace Ovyn::Shaping {
namespace {

// Display forms are written as escapes, in the order they are drawn from the left.
const std::string kBab = "\uFE8F\uFE8E\uFE91";    // باب
// Three forms for four letters, since lam and alef merge into U+FEFC. The last letter comes first
// because drawing starts at the left.
const std::string kSalam = "\uFEE1\uFEFC\uFEB3";  // سلام, with its ligature

TEST(Shaping, JoinsAndReordersTheGamesOwnTexts) {
    // Vowel marks are dropped, brackets still enclose their word after the turn, and placeholders
    // and tags move as whole units. Line breaks, <br> included, keep their order, so each line is
    // turned by itself.
    const struct {
        std::string written, display;
    } cases[] = {
        {"باب", kBab},
        {"سلام", kSalam},
        {"سَلامٌ", kSalam},
        {"Hello (1)!", "Hello (1)!"},
        {"باب GT 250", "GT 250 " + kBab},
        {"باب ١٢", "12 " + kBab},
        {"باب (سلام)", "(" + kSalam + ") " + kBab},
        {"باب\nسلام", kBab + "\n" + kSalam},
        {"باب {0} سلام {1}", "{1} " + kSalam + " {0} " + kBab},
        {"باب<br>سلام", kBab + "\n" + kSalam},
        {"<b>باب</b> <color=red>سلام</color>", "<color=red>" + kSalam + "</color> <b>" + kBab + "</b>"},
        {"", ""},
    };
    for (const auto& [written, display] : cases) EXPECT_EQ(Shape(written), display) << written;
}

TEST(Shaping, WritesDigitsAsAsked) {
    EXPECT_EQ(Convert("1٢۳", DigitMode::English), "123");
    EXPECT_EQ(Convert("12", DigitMode::Arabic), "١٢");
    EXPECT_EQ(Convert("12", DigitMode::Farsi), "۱۲");
    EXPECT_EQ(Convert("باب ١٢", DigitMode::Context), "١٢ " + kBab);
    // The digits of the text change, but the one in the placeholder has to stay as it is.
    EXPECT_EQ(Shape("12 {0}", false, true), "١٢ {0}");
}

TEST(Shaping, OrdersMixedWordsByTheContext) {
    // With false the line runs from the right, so GT, the first word, ends up at the right end;
    // with true it stays at the left.
    EXPECT_EQ(Convert("GT باب", DigitMode::Context, false), kBab + " GT");
    EXPECT_EQ(Convert("GT باب", DigitMode::Context, true), "GT " + kBab);
}

TEST(Shaping, OrdersAPlayersMixedWordsByTheirFirstLetter) {
    const struct {
        std::string written, display;
    } cases[] = {
        {"GT باب OK", "GT " + kBab + " OK"},
        {"باب GT سلام", kSalam + " GT " + kBab},
        {"12 باب OK", "OK " + kBab + " 12"},  // digits have no direction of their own
        {"GT باب OK\nباب GT سلام", "GT " + kBab + " OK\n" + kSalam + " GT " + kBab},
    };
    for (const auto& [written, display] : cases) EXPECT_EQ(ConvertAsWritten(written, DigitMode::English), display);
}

TEST(Shaping, WrapsWithTheFirstWordsOnTop) {
    const auto wrapped = [](float width) {
        return ConvertWrapped("باب باب سلام", width, Font::Sans(), 100, FontStyle::Normal, DigitMode::English);
    };
    // The breaks are found in written order and each line is turned afterwards. Turning the whole
    // text first would put its last word on top.
    EXPECT_THAT(Split(wrapped(400), "\n"), testing::ElementsAre(kBab + " " + kBab, kSalam));
    EXPECT_EQ(wrapped(4000), kSalam + " " + kBab + " " + kBab);
}

TEST(Shaping, TellsUnshapedArabicFromLettersThatStandAlone) {
    EXPECT_TRUE(HasUnshapedArabic("سيارة"));
    EXPECT_FALSE(HasUnshapedArabic(Shape("سيارة")));
    EXPECT_FALSE(HasUnshapedArabic("براد"));  // دارب turned round: no letter of it joins
    EXPECT_FALSE(HasUnshapedArabic("Drift 12"));
}

TEST(Shaping, KeepsOfAPlayersTextWhatTheFontDrawsAndItsLineBreaks) {
    // The fire and the direction controls go, the line break stays, and the Arabic letters remain
    // unshaped in written order.
    EXPECT_EQ(Drawable("\u202Bسيارة\u202C\n\U0001F525Car\u2067 1\u2069", Font::Sans()), "سيارة\nCar 1");
}

}  // namespace
}  // namespace Ovyn::Shaping
