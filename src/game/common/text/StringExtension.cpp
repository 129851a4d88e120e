/*
 * Prepares Arabic text for labels, extracts digits and words the time that has passed since a
 * moment. Both display functions shape the text first and then pass it through FixLetters; they
 * differ in the shaping call. TimeAgo picks a unit, counts how many whole ones fit, fills in the
 * wording and, for Arabic, shapes the finished sentence.
 */
#include "game/common/text/StringExtension.h"

#include <map>

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/text/Shaping.h"

namespace Ovyn::StringExtension {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

// The ten digits follow one another from here, so U+0663 less this is 3.
constexpr char32_t kArabicIndicZero = 0x0660;

/// From isolated presentation forms to their base letters.
const std::map<char32_t, char32_t> Letters = {
    {0xFE8D, U'ا'}, {0xFE83, U'أ'}, {0xFE87, U'إ'}, {0xFE8F, U'ب'}, {0xFE95, U'ت'}, {0xFE99, U'ث'}, {0xFE9D, U'ج'},
    {0xFEA1, U'ح'}, {0xFEA5, U'خ'}, {0xFEA9, U'د'}, {0xFEAB, U'ذ'}, {0xFEAD, U'ر'}, {0xFEAF, U'ز'}, {0xFEB1, U'س'},
    {0xFEB5, U'ش'}, {0xFEB9, U'ص'}, {0xFEBD, U'ض'}, {0xFEC1, U'ط'}, {0xFEC5, U'ظ'}, {0xFEC9, U'ع'}, {0xFECD, U'غ'},
    {0xFED1, U'ف'}, {0xFED5, U'ق'}, {0xFED9, U'ك'}, {0xFEDD, U'ل'}, {0xFEE1, U'م'}, {0xFEE5, U'ن'}, {0xFEE9, U'ه'},
    {0xFEED, U'و'}, {0xFE85, U'ؤ'}, {0xFEF1, U'ي'}, {0xFEEF, U'ى'}, {0xFE89, U'ئ'}, {0xFE93, U'ة'}, {0xFE80, U'ء'},
};

/// The wordings of one unit of time. Arabic has a form of its own for two.
struct Unit {
    std::chrono::milliseconds length;
    const char* englishOne;
    const char* englishMany;
    const char* arabicOne;
    const char* arabicTwo;
    const char* arabicMany;
};

// The wordings for one and two have no placeholder, so the count passed to Fill shows only from
// the plural on.
constexpr Unit kMinute = {1min, "one minute ago", "{0} minutes ago", "قبل دقيقة", "قبل دقيقتين", "قبل {0} دقائق"};
constexpr Unit kHour = {1h, "an hour ago", "{0} hours ago", "قبل ساعة", "قبل ساعتين", "قبل  {0} ساعات"};
constexpr Unit kDay = {days(1), "yesterday", "{0} days ago", "يوم أمس", "قبل يومين", "قبل  {0} أيام"};
// Months and years have fixed lengths, not calendar ones: 364 days are 364 / 30 = 12 months, and a
// year starts at 365.
constexpr Unit kMonth = {days(30), "a month ago", "{0} months ago", "قبل شهر", "قبل شهرين", "قبل {0} أشهر"};
constexpr Unit kYear = {days(365), "a year ago", "{0} years ago", "قبل سنة", "قبل سنتين", "قبل {0} سنوات"};

const Unit& UnitFor(std::chrono::milliseconds span) {
    if (span < kHour.length) return kMinute;
    if (span < kDay.length) return kHour;
    // The only inclusive bound: exactly 30 days still reads as days, and a month begins just
    // after.
    if (span <= kMonth.length) return kDay;
    return span < kYear.length ? kMonth : kYear;
}

}  // namespace

std::string FixRtlLetters(std::string_view text) {
    return FixLetters(Shaping::Shape(text));
}

std::string FixPlayerText(std::string_view text) {
    return FixLetters(Shaping::ConvertAsWritten(text, Shaping::DigitMode::Context));
}

std::string FixLetters(std::string_view text) {
    // Decoded first, because the table is keyed by code points and each of these takes several
    // bytes in UTF-8. Characters without an entry, joined forms among them, pass through
    // unchanged.
    std::u32string characters = Utf8::Decode(text);
    for (char32_t& character : characters) {
        if (const auto letter = Letters.find(character); letter != Letters.end()) character = letter->second;
    }
    return Utf8::Encode(characters);
}

char32_t AsAsciiDigit(char32_t character) {
    if (character >= kArabicIndicZero && character <= kArabicIndicZero + 9) return character - kArabicIndicZero + '0';
    return character >= '0' && character <= '9' ? character : 0;
}

std::string ReplaceAllArabicDigits(std::string_view text) {
    std::string digits;
    for (const char32_t character : Utf8::Decode(text)) {
        // Zero means no digit. The digit '0' itself is 0x30 and is kept.
        if (const char32_t digit = AsAsciiDigit(character)) digits += static_cast<char>(digit);
    }
    return digits;
}

std::string TimeAgo(DateTime time, bool isArabic, DateTime now) {
    // The time may come from a peer; kept between the epoch and now, it cannot overflow the span.
    const std::chrono::milliseconds span = now - Clamp(time, DateTime(), now);
    // Includes exactly one minute, and also future times, which the clamp turns into a span of 0.
    // Past this line the count is at least 1.
    if (span <= kMinute.length) return isArabic ? FixRtlLetters("قبل ثواني") : "a few seconds ago";

    const Unit& unit = UnitFor(span);
    // Whole units only: 119 minutes count as 1 hour.
    const std::int64_t count = span / unit.length;
    if (!isArabic) return Fill(count == 1 ? unit.englishOne : unit.englishMany, count);
    // The number goes in before shaping, so it is laid out together with the words around it.
    return FixRtlLetters(Fill(count == 1 ? unit.arabicOne : count == 2 ? unit.arabicTwo : unit.arabicMany, count));
}

}  // namespace Ovyn::StringExtension
