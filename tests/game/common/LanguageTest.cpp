/*
 * Checks how text is prepared for display and how widgets follow the chosen language. Plain tests
 * cover the shaping of Arabic letters, digits and phrases for elapsed time; the fixture tests
 * build widgets from JSON, switch the language and look at labels, objects and the translation
 * table. Arabic is in force until a test selects English, and texts meant for labels are compared
 * in their shaped form.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "game/common/text/LanguageSelector.h"
#include "game/common/text/StringExtension.h"
#include "game/common/text/Translation.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

using namespace std::chrono_literals;
using enum LanguageSelector::Languages;
using StringExtension::FixRtlLetters;

TEST(StringExtension, ShapesArabicAndLeavesLoneLettersTheirBaseCodes) {
    EXPECT_EQ(FixRtlLetters(""), "");
    EXPECT_EQ(FixRtlLetters("ا"), "ا");
    // The result is in visual order, last letter first, and the vowel mark is dropped. The last
    // letter follows an alef, which does not join onwards, so it stands alone and keeps its base
    // code. The alef takes its final form and the first letter its initial form.
    EXPECT_EQ(FixRtlLetters("بَاب"), "ب\uFE8E\uFE91");
    EXPECT_EQ(FixRtlLetters("Drift (12)"), "Drift (12)");
}

TEST(StringExtension, APlayersTextKeepsTheDigitsThatWereTyped) {
    EXPECT_EQ(StringExtension::FixPlayerText("Ali 12"), "Ali 12");
    EXPECT_THAT(StringExtension::FixPlayerText("علي ١٢"), testing::HasSubstr("١٢"));
}

TEST(StringExtension, APinKeepsOnlyAsciiAndArabicIndicDigits) {
    // The last digit belongs to the extended Arabic-Indic set, so it is dropped along with the
    // space, the letter and the hyphen.
    EXPECT_EQ(StringExtension::ReplaceAllArabicDigits("١٢ 3x٤-۵"), "1234");
}

TEST(StringExtension, TellsHowLongAgo) {
    using std::chrono::days;
    // The rows sit on the borders between units: 60 s still counts as seconds and 61 s as a
    // minute, and a time in the future reads as a few seconds ago. Months are 30 days and years
    // 365, rounded down, so 89 days give 2 months, 364 give 12 and 1200 give 3 years. The double
    // spaces in the Arabic rows for hours and days are part of the expected text.
    const struct {
        std::chrono::milliseconds span;
        const char* english;
        const char* arabic;
    } cases[] = {
        {-5h, "a few seconds ago", "قبل ثواني"},   {60s, "a few seconds ago", "قبل ثواني"},
        {61s, "one minute ago", "قبل دقيقة"},      {2min, "2 minutes ago", "قبل دقيقتين"},
        {59min, "59 minutes ago", "قبل 59 دقائق"}, {60min, "an hour ago", "قبل ساعة"},
        {23h, "23 hours ago", "قبل  23 ساعات"},    {24h, "yesterday", "يوم أمس"},
        {days(30), "30 days ago", "قبل  30 أيام"}, {days(30) + 1s, "a month ago", "قبل شهر"},
        {days(89), "2 months ago", "قبل شهرين"},   {days(364), "12 months ago", "قبل 12 أشهر"},
        {days(365), "a year ago", "قبل سنة"},      {days(1200), "3 years ago", "قبل 3 سنوات"},
    };
    const DateTime now(days(20'000));
    for (auto [span, english, arabic] : cases) {
        EXPECT_EQ(StringExtension::TimeAgo(now - span, false, now), english);
        EXPECT_EQ(StringExtension::TimeAgo(now - span, true, now), FixRtlLetters(arabic)) << english;
    }
    // The earliest time is treated as day 0: 20,000 days divided by 365 give 54 whole years.
    EXPECT_EQ(StringExtension::TimeAgo(DateTime::min(), false, now), "54 years ago");
}

using LanguageTest = GameTest;

TEST_F(LanguageTest, HiddenWidgetsAndCopiesFollowTheLanguage) {
    SceneObject& original = Build(R"({"Label": {"Alignment": "TopLeft"}, "LanguageSelector": {
        "Text": ["العب", "Play"], "ChangeAlignment": true, "ChangeFontSize": true, "EnglishSize": 40}})");
    // The checks look at the copy, so the selector has to serve the label beside it and not the
    // one it was copied from.
    const Label& label = *Instantiate(original).Get<Label>();
    EXPECT_TRUE(Interface::IsRightToLeft());
    EXPECT_EQ(label.Text(), FixRtlLetters("العب"));
    EXPECT_EQ(label.Alignment, TextAlignment::TopRight);

    // The label is hidden before the switch, so the change must reach it without it being active.
    label.Node().SetActive(false);
    LanguageSelector::SetSelectedLanguage(English);
    EXPECT_EQ(Preferences::GetInt("Language"), 1);
    EXPECT_FALSE(Interface::IsRightToLeft());
    EXPECT_EQ(label.Text(), "Play");
    EXPECT_EQ(label.Alignment, TextAlignment::TopLeft);
    EXPECT_EQ(label.FontSize, 40);
}

TEST_F(LanguageTest, SwitchesObjectsAndCopesWithMissingSlots) {
    // The second and third selectors have nothing to switch, and building them must still succeed.
    // The fourth has an empty list of texts, which clears the label's old text.
    SceneObject& root = Build(R"({"children": {"Ar": {"active": false}, "En": {}},
        "LanguageSelector": {"Type": "Objects", "SceneObjects": ["Ar", "En"]},
        "Image": {}, "LanguageSelector#2": {"Type": "Sprites"}, "LanguageSelector#3": {"Type": "Objects"},
        "Label": {"Text": "old"}, "LanguageSelector#4": {"Text": []}})");
    EXPECT_TRUE(root.Find("Ar")->IsActive());
    EXPECT_FALSE(root.Find("En")->IsActive());
    EXPECT_EQ(root.Get<Label>()->Text(), "");
}

TEST_F(LanguageTest, TheTableHasEveryKeyThatCodeAsksFor) {
    for (const char* key : {"ok", "cancel", "are-you-sure", "error", "error-title", "error-msg", "error-msg-with-code",
                            "congratulations", "you_got", "you_got_video", "nitro_double", "quit", "quit-msg",
                            "test_drive_message", "vip_badge_reward_msg"}) {
        LanguageSelector::SetSelectedLanguage(Arabic);
        const std::string arabic = Translation::GetFixed(key);
        LanguageSelector::SetSelectedLanguage(English);
        // A missing key comes back as itself in either language, so two different results show
        // that the key is in the table.
        EXPECT_NE(Translation::GetFixed(key), arabic) << key;
    }
    EXPECT_EQ(Translation::GetFixed("مفقود"), "مفقود");
    EXPECT_TRUE(Logged("[Translation]: No such key! , مفقود"));
}

TEST_F(LanguageTest, AFormatIsReadyForALabelOnceFilledIn) {
    // Get returns this format already shaped, so filling in the number gives the same text as
    // shaping the finished sentence. GetFixed must not shape it a second time, while a plain entry
    // such as "cancel" comes from Get unshaped.
    EXPECT_EQ(Fill(Translation::Get("you_got"), 3000), FixRtlLetters("حصلت على 3000 من الذهب"));
    EXPECT_EQ(Translation::GetFixed("you_got"), Translation::Get("you_got"));
    EXPECT_EQ(Translation::Get("cancel"), "إلغاء");
}

}  // namespace
}  // namespace Ovyn
