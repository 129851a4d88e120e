/*
 * Wraps FriBidi for letters that carry their source index and tag span along. Join and Reorder
 * each build an Analysis of their input, let the library change its copy of the codes, and then
 * carry the result back to the letters. Join works on text in reading order and can shorten it;
 * Reorder takes one finished line and permutes it in place. When the analysis fails or there are
 * no letters, both leave their input as it was.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace Ovyn::Bidi {
namespace {

/// What the bidirectional algorithm knows of a run of letters.
struct Analysis {
    Analysis(std::span<const Letter> letters, bool rightToLeft)
        : length(static_cast<FriBidiStrIndex>(letters.size())),
          codes(length),
          types(length),
          levels(length),
          direction(rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR) {
        std::ranges::transform(letters, codes.begin(), &Letter::Code);
        std::vector<FriBidiBracketType> brackets(length);
        fribidi_get_bidi_types(codes.data(), length, types.data());
        fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
        // The library returns the highest level plus one, so zero means failure. It may also write
        // a resolved direction back into `direction`.
        valid = length > 0 && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                                                  levels.data()) != 0;
    }

    // Must stay the first member: members are initialized in declaration order, and the vectors
    // take their size from it.
    FriBidiStrIndex length;
    std::vector<FriBidiChar> codes;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType direction;
    bool valid = false;
};

bool IsPlainArabicLetter(char32_t character) {
    constexpr char32_t kTatweel = 0x0640;  // joins, but has no other form
    return character >= 0x0622 && character <= 0x064A && character != kTatweel;
}

}  // namespace

bool IsRightToLeft(char32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    // The letter test keeps out embedding controls such as U+202B, which carry the right-to-left
    // flag without being letters.
    return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
}

bool HasRightToLeft(std::span<const Letter> letters) {
    return std::ranges::any_of(letters, IsRightToLeft, &Letter::Code);
}

bool StartsRightToLeft(std::span<const Letter> letters) {
    for (const Letter& letter : letters) {
        const FriBidiCharType type = fribidi_get_bidi_type(letter.Code);
        // Digits, spaces and punctuation are passed over: "12 abc" is decided by the "a". Text
        // without a letter counts as left-to-right.
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

bool IsPresentationForm(char32_t character) {
    // The second range ends before U+FEFF, the byte order mark, which shares its block with the
    // Arabic forms.
    return (character >= 0xFB50 && character <= 0xFBFF) || (character >= 0xFE70 && character <= 0xFEFC);
}

bool WouldJoin(char32_t first, char32_t second) {
    // Only `first` must be dual-joining, as it has to connect onward. Beh then alef joins; alef
    // then beh does not, because alef connects only to the letter before it.
    return IsPlainArabicLetter(first) && IsPlainArabicLetter(second) &&
           fribidi_get_joining_type(first) == FRIBIDI_JOINING_TYPE_D;
}

void Join(std::vector<Letter>& letters) {
    Analysis text(letters, true);
    if (!text.valid) return;

    std::vector<FriBidiArabicProp> joining(text.length);
    fribidi_get_joining_types(text.codes.data(), text.length, joining.data());
    fribidi_join_arabic(text.types.data(), text.length, text.levels.data(), joining.data());
    fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, text.levels.data(), text.length, joining.data(), text.codes.data());

    // Shaping keeps the length, so indices still match. For lam and alef one slot takes the
    // ligature and the other the fill character, which is erased next together with its source
    // index and span.
    for (size_t i = 0; i < letters.size(); ++i) letters[i].Code = text.codes[i];
    std::erase_if(letters, [](const Letter& letter) { return letter.Code == FRIBIDI_CHAR_FILL; });
}

void Reorder(std::span<Letter> line, bool rightToLeftParagraph) {
    Analysis text(line, rightToLeftParagraph);
    if (!text.valid) return;

    fribidi_shape_mirroring(text.levels.data(), text.length, text.codes.data());
    // A copy, because `line` is overwritten while its letters are being picked. If reordering
    // fails below, `line` has not been touched, mirroring included.
    std::vector<Letter> written(line.begin(), line.end());
    for (size_t i = 0; i < written.size(); ++i) {
        written[i].Code = text.codes[i];
        written[i].RightToLeft = FRIBIDI_LEVEL_IS_RTL(text.levels[i]);
    }

    // Marks are left to precede their letter, where the font's zero-width marks reach over it.
    std::vector<FriBidiStrIndex> order(text.length);
    // Starts as 0, 1, 2 and is permuted along with the line, so each place ends up with the index
    // of the letter drawn there: three right-to-left letters give 2, 1, 0.
    std::iota(order.begin(), order.end(), 0);
    if (!fribidi_reorder_line(0, text.types.data(), text.length, 0, text.direction, text.levels.data(), nullptr,
                              order.data())) {
        return;
    }
    std::ranges::transform(order, line.begin(), [&](FriBidiStrIndex index) { return written[index]; });
}

}  // namespace Ovyn::Bidi
