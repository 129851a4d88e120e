/*
 * Checks the texts of the match clocks and of the finishing places, including values beyond what
 * they can show.
 */
#include "game/screens/modes/MatchTexts.h"

#include <gmock/gmock.h>

#include "game/common/text/LanguageSelector.h"

namespace Ovyn::Match {
namespace {

TEST(MatchTexts, ShowTheClocks) {
    // Time left rounds to whole seconds: 59.625 gives 01:00, 9.25 gives 00:09. Race time cuts to
    // hundredths, so .625 shows 62. Both stop at 0 and 59:59.
    const struct {
        double seconds;
        const char* left;
        const char* raced;
    } cases[] = {{150, "02:30", "02:30:00"},
                 {59.625, "01:00", "00:59:62"},
                 {9.25, "00:09", "00:09:25"},
                 {-1e30, "00:00", "00:00:00"},
                 {1e30, "59:59", "59:59:00"}};
    for (const auto& [seconds, left, raced] : cases) {
        EXPECT_EQ(TimeLeftText(seconds), left);
        EXPECT_EQ(RaceTimeText(seconds), raced);
    }
}

TEST(MatchTexts, NameTheFirstFivePlaces) {
    LanguageSelector::SetSelectedLanguage(LanguageSelector::Languages::English);
    // Outside 1 to 5 the number itself is shown.
    EXPECT_THAT((std::array{PlaceName(0), PlaceName(1), PlaceName(4), PlaceName(5), PlaceName(6)}),
                testing::ElementsAre("0", "First", "Forth", "Fifth", "6"));
}

}  // namespace
}  // namespace Ovyn::Match
