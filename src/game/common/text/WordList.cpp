#include "game/common/text/WordList.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace Ovyn {
namespace {

constexpr std::string_view UNICODE_ARABIC = R"(\x{0600}-\x{06FF}\x{0750}-\x{077F}\x{FB50}-\x{FC3F}\x{FE70}-\x{FEFC})";

/// Whatever may stand between two letters of a word: white space, punctuation, symbols, emoji.
const std::string UNICODE_SPECIAL_CHARS = fmt::format("[^a-zA-Z0-9{}]", UNICODE_ARABIC);

/// The rest of a word, unless an o leads it somewhere harmless.
constexpr std::string_view kRestOfWord = R"([^\WoO0]*\b)";

/// What must stand before and after the words of a group.
struct Form {
    std::vector<std::string> WordList::* words;
    std::string_view lead;
    std::string_view tail;
};

constexpr Form kForms[] = {
    {&WordList::Words, R"((?<=^|\s))", R"((?=$|\s))"},
    {&WordList::Bounded, R"(\b)", R"(\b)"},
    {&WordList::Endings, "", R"((?=$|\s))"},
    {&WordList::AfterSpace, " ", R"((?=$|\s))"},
    {&WordList::Inside, R"(\w)", R"(\w*)"},
};

struct Letter {
    std::u32string characters;
    bool isOptional = false;
};

bool IsSymbol(char32_t character) {
    return character < 0x80 && !std::isalnum(static_cast<int>(character));
}

std::string ClassOf(std::u32string_view characters) {
    std::string members;
    for (const char32_t character : characters) {
        if (IsSymbol(character)) members += '\\';
        members += Utf8::Encode(character);
        if (character >= 'a' && character <= 'z') members += static_cast<char>(character - 'a' + 'A');
    }
    return "[" + members + "]";
}

std::u32string LookAlikes(char32_t letter, const std::vector<std::string>& alphabet) {
    for (const std::string& row : alphabet) {
        if (std::u32string characters = Utf8::Decode(row); characters.starts_with(letter)) return characters;
    }
    return {letter};
}

std::vector<Letter> ReadLetters(std::string_view spelling, const std::vector<std::string>& alphabet) {
    const std::u32string text = Utf8::Decode(spelling);
    std::vector<Letter> letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            const std::size_t end = std::min(text.find(']', i), text.size());
            letters.push_back({text.substr(i + 1, end - i - 1)});
            i = end;
        } else if (text[i] == '?' && !letters.empty()) {
            letters.back().isOptional = true;
        } else if (text[i] != ' ') {
            letters.push_back({LookAlikes(text[i], alphabet)});
        }
    }
    return letters;
}

/// Writes the expressions of one list's words.
class Speller {
public:
    explicit Speller(const std::vector<std::string>& alphabet) : alphabet(alphabet) {}

    std::string Spell(std::string_view spelling) {
        const std::size_t mark = std::min(spelling.find_first_of("/*"), spelling.size());
        std::string word = SpellLetters(ReadLetters(spelling.substr(0, mark), alphabet));
        if (mark == spelling.size()) return word;
        if (spelling[mark] == '*') return word + std::string(kRestOfWord);
        return fmt::format("{}(?!{}*(?i:{}))", word, UNICODE_SPECIAL_CHARS, spelling.substr(mark + 1));
    }

    /// The groups that the words call by number. Repeated in every word, they would exceed the size of a pattern.
    std::string Definitions() const { return fmt::format("(?(DEFINE)({}))", Join(stretches, ")(")); }

private:
    std::string SpellLetters(const std::vector<Letter>& letters) {
        std::string expression;
        for (const Letter& letter : letters) {
            const std::string token = ClassOf(letter.characters), stretch = CallOfStretch(letter);
            if (&letter == &letters.back()) {
                expression += fmt::format("{0}(?:{1}{0})?", token, stretch);  // a word ends on a letter
            } else {
                expression += letter.isOptional ? fmt::format("(?:{}{})?", token, stretch) : token + stretch;
            }
        }
        return expression;
    }

    /// Any run of the letter and of separators. Written as (letter separators*)+ it would find the same texts, but a
    /// look-alike such as '@' is both, and every way to divide a run of them would be tried. Here each fits one branch.
    std::string CallOfStretch(const Letter& letter) {
        std::u32string proper = letter.characters;
        std::erase_if(proper, IsSymbol);
        const std::string stretch = fmt::format("(?:{}|{})*", ClassOf(proper), UNICODE_SPECIAL_CHARS);
        const std::size_t index = std::ranges::find(stretches, stretch) - stretches.begin();
        if (index == stretches.size()) stretches.push_back(stretch);
        return fmt::format("(?{})", index + 1);
    }

    const std::vector<std::string>& alphabet;
    std::vector<std::string> stretches;
};

}  // namespace

void WordList::Describe(Description<WordList>& type) {
    OVYN_FIELDS(type, Alphabet, Words, Bounded, Endings, AfterSpace, Inside);
}

std::string WordList::Expression() const {
    Speller speller(Alphabet);
    std::vector<std::string> groups;
    for (const Form& form : kForms) {
        std::vector<std::string> spellings;
        for (const std::string& word : this->*form.words) {
            for (const std::string& spelling : Split(word, "|")) spellings.push_back(speller.Spell(spelling));
        }
        if (!spellings.empty()) groups.push_back(fmt::format("{}(?:{}){}", form.lead, Join(spellings, "|"), form.tail));
    }
    return groups.empty() ? "" : fmt::format("(?:{}){}", Join(groups, "|"), speller.Definitions());
}

}  // namespace Ovyn
