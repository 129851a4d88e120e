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
        if (!expression.empty()) patterns.emplace_back(expression, kStepLimit);
    }
    return patterns;
}

/// One for each list, in the order in which they are applied.
const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = CompileLists();
    return patterns;
}

std::string StripTashkeel(std::string_view text) {
    static const Pattern diacritics(UNICODE_TASHKEEL);
    // Repaired, a malformed byte between two letters is a separator like any other symbol.
    return diacritics.ReplaceAll(Utf8::Repaired(text), "").value();
}

}  // namespace

bool ContainsProfanity(std::string_view text) {
    const std::string stripped = StripTashkeel(text);
    return std::ranges::any_of(
        Patterns(), [&](const Pattern& list) { return list.Find(stripped).outcome != Pattern::Outcome::NoMatch; });
}

std::string ReplaceProfanity(std::string_view text) {
    std::string result = StripTashkeel(text);
    for (const Pattern& list : Patterns()) {
        std::optional<std::string> masked = list.ReplaceAll(result, kMask);
        if (!masked) return std::string(kMask);
        result = std::move(*masked);
    }
    return result;
}

}  // namespace Ovyn::ProfanityFilter
