/*
 * Finds listed words with one compiled pattern for each word list that has words, after removing
 * the diacritics that could hide them. ContainsProfanity stops at the first hit, ReplaceProfanity
 * hands the text from list to list, and MarkProfanity first gathers the hits of all lists as one
 * flag per byte. The patterns are built on first use and shared by all three.
 */
#include "game/common/text/ProfanityFilter.h"

#include "engine/core/Assets.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Pattern.h"
#include "game/common/text/WordList.h"

namespace Ovyn::ProfanityFilter {
namespace {

constexpr std::string_view UNICODE_TASHKEEL = R"([\x{0617}-\x{061A}\x{064B}-\x{0652}])";
constexpr std::string_view kMask = "****";
constexpr std::uint32_t kStepLimit = 20'000;

struct WordLists : Asset {
    WordList Arabic, ArabicExact, Arabeezy, ArabeezyExact, English, Other;

    static void Describe(Description<WordLists>& type) {
        OVYN_FIELDS(type, Arabic, ArabicExact, Arabeezy, ArabeezyExact, English, Other);
    }
};

std::vector<Pattern> CompileLists() {
    std::vector<Pattern> patterns;
    const auto lists = Assets::Load<WordLists>("Profanity");
    if (!lists) return patterns;
    for (const WordList* list : {&lists->Arabic, &lists->ArabicExact, &lists->Arabeezy, &lists->ArabeezyExact,
                                 &lists->English, &lists->Other}) {
        const std::string expression = list->Expression();
        // An empty expression would match everywhere, so a list without words gets no pattern.
        if (!expression.empty()) patterns.emplace_back(expression, kStepLimit);
    }
    return patterns;
}

/// One for each list, in the order in which they are applied.
const std::vector<Pattern>& Patterns() {
    // Built once, on the first call; later changes to the lists are not picked up.
    static const std::vector<Pattern> patterns = CompileLists();
    return patterns;
}

std::string StripTashkeel(std::string_view text) {
    static const Pattern diacritics(UNICODE_TASHKEEL);
    // Repaired, a malformed byte between two letters is a separator like any other symbol.
    const std::string repaired = Utf8::Repaired(text);
    // One class never backtracks; were the search to give up all the same, the lists would see the diacritics.
    return diacritics.ReplaceAll(repaired, "").value_or(repaired);
}

// The flags count bytes of the text passed in, so the caller must pair them with that same string.
// Overlapping hits of several lists merge.
std::vector<bool> ProfaneBytes(const std::string& text) {
    std::vector<bool> isBad(text.size());
    for (const Pattern& list : Patterns()) {
        Pattern::Result word = list.Find(text);
        // Each search resumes where the last hit ended. An empty hit would not advance, so it ends
        // the loop.
        for (; word.outcome == Pattern::Outcome::Match && word.end > word.begin; word = list.Find(text, word.end)) {
            std::fill(isBad.begin() + word.begin, isBad.begin() + word.end, true);
        }
        if (word.outcome == Pattern::Outcome::GaveUp) isBad.assign(text.size(), true);
    }
    return isBad;
}

}  // namespace

bool ContainsProfanity(std::string_view text) {
    const std::string stripped = StripTashkeel(text);
    // Compared with NoMatch rather than Match, so that a search that gave up counts as a hit.
    return std::ranges::any_of(
        Patterns(), [&](const Pattern& list) { return list.Find(stripped).outcome != Pattern::Outcome::NoMatch; });
}

std::string ReplaceProfanity(std::string_view text) {
    std::string result = StripTashkeel(text);
    for (const Pattern& list : Patterns()) {
        std::optional<std::string> masked = list.ReplaceAll(result, kMask);
        // Drops the whole text, including what earlier lists had already masked.
        if (!masked) return std::string(kMask);
        result = std::move(*masked);
    }
    return result;
}

std::string MarkProfanity(std::string_view text, std::string_view prefix, std::string_view suffix) {
    const std::string stripped = StripTashkeel(text);
    const std::vector<bool> isBad = ProfaneBytes(stripped);
    std::string marked;
    for (size_t i = 0; i < stripped.size(); ++i) {
        // A mark goes in only where the flag changes. With ( and ) as marks and bytes 1 to 3
        // flagged, xbadx becomes x(bad)x; hits that touch share one pair.
        if (isBad[i] && (i == 0 || !isBad[i - 1])) marked += prefix;
        marked += stripped[i];
        if (isBad[i] && (i + 1 == stripped.size() || !isBad[i + 1])) marked += suffix;
    }
    return marked;
}

}  // namespace Ovyn::ProfanityFilter
