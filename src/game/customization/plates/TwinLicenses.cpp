/*
 * Keeps two fields of a plate in step when they show one value in two scripts. A plate string
 * arrives through Fill and SetLicenseValues, which call the setter for each value; setters
 * registered in Describe also serve the templates when a player types. SetTwins then writes the
 * pair. GetStyle lists one field of a pair where the other is worked out from it, and both for
 * LicenseKSA.
 */
#include "game/customization/plates/TwinLicenses.h"

#include "engine/core/Utf8.h"
#include "engine/text/Shaping.h"
#include "engine/ui/TextInput.h"

namespace Ovyn {
namespace {

// Letter for letter.
constexpr std::u32string_view kOmanLatin = U"ABDEGHJKLMNRSTUVXZ";
// Must stay as long as kOmanLatin, since Translate uses a position found in one to index the
// other. D, at index 2, pairs with U+062F.
constexpr std::u32string_view kOmanArabic =
    U"\u0627\u0628\u062F\u0639\u0642\u0647\u062D\u0643\u0644"
    U"\u0645\u0646\u0631\u0633\u0637\u0648\u0649\u0635\u0632";

constexpr char32_t kArabicIndicZero = 0x0660;

char32_t Translate(char32_t letter, std::u32string_view from, std::u32string_view to) {
    const size_t index = from.find(letter);
    return index == from.npos ? U' ' : to[index];
}

/// The primary field is left alone when it holds the value already: the player may be typing in it. Otherwise it
/// shows the value in its own form.
void SetTwins(TextInput& primary, const std::string& value, const std::string& shown, TextInput& twin,
              const std::string& twinValue) {
    // The test is against the value, not the shown form. In an Arabic row a typed "12" stays as
    // typed, while "12" from a plate string replaces other text with U+0661 U+0662. If that change
    // comes back through the template's binding, text and value are equal and the primary is not
    // set again.
    if (primary.Text() != value) primary.SetText(shown);
    twin.SetText(twinValue);
}

void SetTwins(TextInput& primary, const std::string& value, TextInput& twin, const std::string& twinValue) {
    SetTwins(primary, value, value, twin, twinValue);
}

/// An Arabic row writes its number in Arabic-Indic digits, whatever digits the plate string stores.
std::string InArabicIndicDigits(const std::string& value) {
    std::u32string text = Utf8::Decode(value);
    for (char32_t& character : text) {
        // The ten digits are contiguous in Unicode, so one offset serves: '7' becomes U+0667.
        // Other characters, such as those of the default "Ovyn", pass unchanged.
        if (character >= U'0' && character <= U'9') character += kArabicIndicZero - U'0';
    }
    return Utf8::Encode(text);
}

}  // namespace

void LicenseOman::Describe(Description<LicenseOman>& type) {
    type.Base<LicenseBase>();
    OVYN_FIELDS(type, englishNumber, arabicLetter, englishLetter);
    type.Method("SetLetterValues", &LicenseOman::SetLetterValues);
}

char32_t LicenseOman::GetLetterMapping(char32_t letter) {
    const bool isSmall = letter >= U'a' && letter <= U'z';
    // The table holds capitals only, so small letters are raised first: d and D both give U+062F,
    // and Q gives a space.
    return Translate(isSmall ? letter - U'a' + U'A' : letter, kOmanLatin, kOmanArabic);
}

char32_t LicenseOman::GetReverseMapping(char32_t letter) {
    return Translate(letter, kOmanArabic, kOmanLatin);
}

std::string LicenseOman::GetStringMapping(const std::string& letters) {
    // Decoded first, because Arabic letters take two bytes in UTF-8. Mapping keeps the number of
    // characters, so "KZQ" ends in a space.
    std::u32string mapped = Utf8::Decode(letters);
    std::ranges::transform(mapped, mapped.begin(), GetLetterMapping);
    return Utf8::Encode(mapped);
}

void LicenseOman::SetLetterValues(const std::string& englishLetters) {
    SetTwins(*englishLetter, englishLetters, *arabicLetter, GetStringMapping(englishLetters));
}

void LicenseOman::SetLicenseValues(const std::string& englishNumbers, const std::string& englishLetters) {
    englishNumber->SetText(englishNumbers);
    SetLetterValues(englishLetters);
}

LicenseBase::Style LicenseOman::GetStyle() const {
    return {{0.184f, 0.25f, 0.17f}, {{englishNumber, "1111"}, {englishLetter, "KZQ"}}};
}

void BilingualLicense::Describe(Description<BilingualLicense>& type) {
    using OfOneText = void (BilingualLicense::*)(const std::string&);
    type.Base<LicenseBase>();
    OVYN_FIELDS(type, arabicNumber, englishNumber, arabicLetter, englishLetter);
    // Each name has two overloads, so the cast is needed to pick the one that takes a single text.
    type.Method("SetNumberValues", static_cast<OfOneText>(&BilingualLicense::SetNumberValues));
    type.Method("SetLetterValues", static_cast<OfOneText>(&BilingualLicense::SetLetterValues));
}

void BilingualLicense::SetNumberValues(const std::string& englishNumbers, const std::string& arabicNumbers) {
    SetTwins(*englishNumber, englishNumbers, *arabicNumber, Shaping::Shape(arabicNumbers, false, true));
}

void BilingualLicense::SetLetterValues(const std::string& englishLetters, const std::string& arabicLetters) {
    SetTwins(*englishLetter, englishLetters, *arabicLetter, arabicLetters);
}

void LicenseEgypt::SetLicenseValues(const std::string& englishNumbers, const std::string& englishLetters) {
    SetNumberValues(englishNumbers);
    SetLetterValues(englishLetters);
}

LicenseBase::Style LicenseEgypt::GetStyle() const {
    return {{0.24f, 0.17f, 0.16f}, {{englishNumber, "1111"}, {englishLetter, "KZQ"}}};
}

void LicenseKSA::SetLicenseValues(const std::string& englishNumbers, const std::string& englishLetters,
                                  const std::string& arabicNumbers, const std::string& arabicLetters) {
    SetNumberValues(englishNumbers, arabicNumbers);
    SetLetterValues(englishLetters, arabicLetters);
}

LicenseBase::Style LicenseKSA::GetStyle() const {
    // In the order in which Fill passes texts[0] to texts[3]. The Arabic letters are stored
    // because nothing here derives them from the English ones.
    return {{0.089f, 0.082f, 0.082f},
            {{englishNumber, "1234"}, {englishLetter, "Ovyn"}, {arabicNumber, "1234"}, {arabicLetter, "طوين"}}};
}

void TwoNumberLicense::Describe(Description<TwoNumberLicense>& type) {
    type.Base<LicenseBase>();
    OVYN_FIELDS(type, leftArabicNumber, leftEnglishNumber, rightArabicNumber, rightEnglishNumber);
    type.Method("SetLeftNumberValues", &TwoNumberLicense::SetLeftNumberValues);
    type.Method("SetRightNumberValues", &TwoNumberLicense::SetRightNumberValues);
}

void TwoNumberLicense::SetLeftNumberValues(const std::string& value) {
    // The Arabic field is the primary here, unlike in the styles above, since it is the one typed
    // into.
    SetTwins(*leftArabicNumber, value, InArabicIndicDigits(value), *leftEnglishNumber, InWesternDigits(value));
}

void TwoNumberLicense::SetRightNumberValues(const std::string& value) {
    SetTwins(*rightArabicNumber, value, InArabicIndicDigits(value), *rightEnglishNumber, InWesternDigits(value));
}

void TwoNumberLicense::SetLicenseValues(const std::string& leftNumbers, const std::string& rightNumbers) {
    SetLeftNumberValues(leftNumbers);
    SetRightNumberValues(rightNumbers);
}

LicenseBase::Style TwoNumberLicense::StyleWith(const Vec3& fitScale) const {
    // Stored from the twins, so a number typed in either script is saved as InWesternDigits gives
    // it.
    return {fitScale, {{leftEnglishNumber, "1"}, {rightEnglishNumber, "Ovyn"}}};
}

std::string LicenseSudan::InWesternDigits(const std::string& value) const {
    return Shaping::Convert(value, Shaping::DigitMode::English);
}

void LicenseYemen::OnCreate() {
    // The base runs first, so its sample hints are filled before these limits apply. The limits go
    // on the Arabic fields, whose text the English twins follow.
    LicenseBase::OnCreate();
    leftArabicNumber->CharacterLimit = LEFT_NUMBER_MAX_LENGTH;
    rightArabicNumber->CharacterLimit = RIGHT_NUMBER_MAX_LENGTH;
}

std::string LicenseYemen::InWesternDigits(const std::string& value) const {
    return Shaping::Shape(value);
}

}  // namespace Ovyn
