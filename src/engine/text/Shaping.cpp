/*
 * Turns text in reading order into display form, for drawing that simply places characters from
 * left to right. The converters decode UTF-8 into a MarkedText, convert digits, pass the letters
 * through ToDisplayForm and encode the result. They differ in what sets the paragraph direction,
 * in whether lines are wrapped, and in tags and placeholders, which Shape alone understands. The
 * remaining functions test or filter characters.
 */
#include "engine/text/Shaping.h"

#include "engine/core/Utf8.h"
#include "engine/text/Bidi.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>

namespace Ovyn::Shaping {
namespace {

constexpr char32_t kArabicZero = 0x0660;
constexpr char32_t kFarsiZero = 0x06F0;

/// While a text is reordered, `{n}` is folded into the mathematical digit n: one character that is placed like the
/// number which will take its place.
constexpr char32_t kPlaceholderZero = 0x1D7CE;

bool IsDigit(char32_t character, char32_t zero) {
    return character >= zero && character <= zero + 9;
}

bool IsDiacritic(const Letter& letter) {
    constexpr char32_t kSuperscriptAlef = 0x0670;
    return (letter.Code >= 0x064B && letter.Code <= 0x065F) || letter.Code == kSuperscriptAlef;
}

void ConvertDigits(std::span<Letter> letters, DigitMode mode) {
    if (mode == DigitMode::Context) return;
    const char32_t wanted = mode == DigitMode::Arabic ? kArabicZero : mode == DigitMode::Farsi ? kFarsiZero : U'0';
    for (Letter& letter : letters) {
        for (const char32_t zero : {U'0', kArabicZero, kFarsiZero}) {
            // The difference may be negative and wrap around, but the unsigned sum comes out
            // right: U+0665 to English gives 0x35, "5". A digit that matches again after its
            // conversion has 0 added.
            if (IsDigit(letter.Code, zero)) letter.Code += wanted - zero;
        }
    }
}

std::u32string FoldPlaceholders(std::u32string text) {
    // Takes single digits only: "{3}" becomes U+1D7D1, while "{10}" stays as it is. The bound is
    // written as a sum because size() - 2 would wrap for shorter texts.
    for (size_t at = 0; at + 2 < text.size(); ++at) {
        if (text[at] == U'{' && IsDigit(text[at + 1], U'0') && text[at + 2] == U'}') {
            text.replace(at, 3, 1, kPlaceholderZero + (text[at + 1] - U'0'));
        }
    }
    return text;
}

std::u32string UnfoldPlaceholders(std::u32string_view folded) {
    std::u32string text;
    for (const char32_t code : folded) {
        // Turns U+1D7D1 back into "{3}", with the braces in their written order whichever way the
        // text around them reads.
        if (IsDigit(code, kPlaceholderZero)) {
            text += {U'{', U'0' + (code - kPlaceholderZero), U'}'};
        } else {
            text += code;
        }
    }
    return text;
}

/// What orders the words of a paragraph that mixes both directions.
enum class Context {
    Arabic,     ///< read from the right if it holds any Arabic
    English,    ///< read from the left
    AsWritten,  ///< read from where its first letter with a direction of its own puts it
};

/// Joins the letters, breaks them into lines with `breakLines` and reorders each line.
template <class LineBreaker>
void ToDisplayForm(MarkedText& text, Context context, const LineBreaker& breakLines) {
    // Joining may erase letters, so it has to come before the split, whose spans point into this
    // vector.
    Bidi::Join(text.Letters);
    std::vector<Letter> display;
    for (const std::span<Letter> paragraph : SplitParagraphs(text.Letters)) {
        // Decided once per paragraph and not per line, so a wrapped line that happens to hold only
        // English is still laid out in its paragraph's direction.
        const bool rightToLeft = context == Context::AsWritten
                                     ? Bidi::StartsRightToLeft(paragraph)
                                     : context == Context::Arabic && Bidi::HasRightToLeft(paragraph);
        for (const std::span<Letter> line : breakLines(paragraph)) {
            Bidi::Reorder(line, rightToLeft);
            display.insert(display.end(), line.begin(), line.end());
            // The line feed has span 0, so Write closes the open tags before it and opens them
            // again on the next line.
            display.push_back({U'\n'});
        }
    }
    // Takes off the line feed after the last line. There is one even for an empty text, since both
    // the split and the breakers return at least one run.
    display.pop_back();
    text.Letters = std::move(display);
}

std::vector<std::span<Letter>> KeepWhole(std::span<Letter> paragraph) {
    return {paragraph};
}

MarkedText PlainWithDigits(std::string_view text, DigitMode digits) {
    MarkedText marked = MarkedText::Plain(Utf8::Decode(text));
    ConvertDigits(marked.Letters, digits);
    return marked;
}

}  // namespace

std::string Convert(std::string_view text, DigitMode digits, bool leftToRightContext) {
    MarkedText marked = PlainWithDigits(text, digits);
    // The letters come from Plain, so tags are not recognized here: the characters of "<b>" are
    // reordered like others.
    ToDisplayForm(marked, leftToRightContext ? Context::English : Context::Arabic, KeepWhole);
    return Utf8::Encode(marked.Write());
}

std::string ConvertAsWritten(std::string_view text, DigitMode digits) {
    MarkedText marked = PlainWithDigits(text, digits);
    ToDisplayForm(marked, Context::AsWritten, KeepWhole);
    return Utf8::Encode(marked.Write());
}

std::string ConvertWrapped(std::string_view text, float width, const Font& font, float fontSize, FontStyle style,
                           DigitMode digits, bool leftToRightContext) {
    // Advances are in em, so the product is in the unit of `width`. The lines are measured after
    // joining, with the joined forms' own advances, and before reordering, so the first line holds
    // the words read first.
    const auto advanceOf = [&](const Letter& letter) { return font.Find(letter.Code, style).Advance * fontSize; };
    MarkedText marked = PlainWithDigits(text, digits);
    ToDisplayForm(marked, leftToRightContext ? Context::English : Context::Arabic,
                  [&](std::span<Letter> paragraph) { return BreakLines(paragraph, width, advanceOf); });
    return Utf8::Encode(marked.Write());
}

std::string Shape(std::string_view text, bool keepDiacritics, bool hindiDigits) {
    // Folding comes before the digit conversion, which would otherwise change the number inside
    // "{0}", and before reordering, which could move its braces.
    MarkedText marked = MarkedText::Parse(FoldPlaceholders(Utf8::Decode(text)));
    // Removed before joining, so the shaping works on the bare letters. The remaining letters keep
    // their source indices, which then have gaps.
    if (!keepDiacritics) std::erase_if(marked.Letters, IsDiacritic);
    ConvertDigits(marked.Letters, hindiDigits ? DigitMode::Arabic : DigitMode::English);
    ToDisplayForm(marked, Context::Arabic, KeepWhole);
    return Utf8::Encode(UnfoldPlaceholders(marked.Write()));
}

bool IsRightToLeft(char32_t character) {
    return Bidi::IsRightToLeft(character);
}

bool IsDirectionControl(char32_t character) {
    return character == U'\u061C' || character == U'\u200E' || character == U'\u200F' ||
           (character >= U'\u202A' && character <= U'\u202E') || (character >= U'\u2066' && character <= U'\u2069');
}

std::string Drawable(std::string_view text, const Font& font) {
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, [&](char32_t character) {
        // Line feeds stay although a font need not have a glyph for them; direction controls go
        // even if it has one. A character missing from just one style is dropped too.
        return character != U'\n' && (IsDirectionControl(character) || !font.Has(character));
    });
    return Utf8::Encode(characters);
}

bool HasUnshapedArabic(std::string_view text) {
    // Display form may keep a letter that stands alone as it was written, and there the right one of two
    // neighbours comes first.
    const std::u32string codes = Utf8::Decode(text);
    // The arguments are swapped because the right neighbour is read first. Alef followed by beh is
    // reported, since read from the right it is beh then alef, which would have joined; beh
    // followed by alef is not.
    const auto unjoined = [](char32_t left, char32_t right) { return Bidi::WouldJoin(right, left); };
    return std::ranges::adjacent_find(codes, unjoined) != codes.end();
}

}  // namespace Ovyn::Shaping
