/*
 * Splits a script line into words and compares JSON values. Words cuts the line up at construction
 * and hands the pieces out by moving an index, so references from Take stay valid as long as the
 * Words does. A Condition takes its operator and value from those words and keeps the matching
 * test, to be run as often as needed.
 */
#include "pilot/Script.h"

#include <compare>

#include <fmt/format.h>

namespace Ovyn {
namespace {

// Counts up to the first space outside quotes and brackets: [1, "a ]"] x gives [1, "a ]"], since
// the quoted bracket is not counted. An unclosed one runs to the end of the line.
std::size_t WordLength(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
            if (depth == 0 && std::isspace(static_cast<unsigned char>(c))) return i;
        }
    }
    return text.size();
}

std::partial_ordering Order(const Json& a, const Json& b) {
    if (a.IsNumber() && b.IsNumber()) return a.AsDouble() <=> b.AsDouble();
    // Unordered makes <, <=, > and >= all false, so a number against text fails each of them.
    return std::partial_ordering::unordered;
}

bool Contains(const Json& whole, const Json& piece) {
    // An array is searched for an equal item, a text for a part: [12] does not contain 1, but "12"
    // contains "1".
    if (whole.IsArray()) return std::ranges::find(whole.Items(), piece) != whole.Items().end();
    return whole.IsString() && piece.IsString() && whole.AsString().find(piece.AsString()) != std::string::npos;
}

constexpr struct {
    std::string_view Word;
    bool (*Test)(const Json&, const Json&);
} kOperators[] = {
    {"==", [](const Json& a, const Json& b) { return a == b; }},
    {"!=", [](const Json& a, const Json& b) { return a != b; }},
    {"<", [](const Json& a, const Json& b) { return Order(a, b) < 0; }},
    {"<=", [](const Json& a, const Json& b) { return Order(a, b) <= 0; }},
    {">", [](const Json& a, const Json& b) { return Order(a, b) > 0; }},
    {">=", [](const Json& a, const Json& b) { return Order(a, b) >= 0; }},
    {"contains", Contains},
};

}  // namespace

Words::Words(std::string_view line) {
    // A # inside a word is part of it; one at the start of a word ends the line.
    for (size_t start; (start = line.find_first_not_of(" \t\r")) != line.npos && line[start] != '#';) {
        line.remove_prefix(start);
        line.remove_prefix(words.emplace_back(line.substr(0, WordLength(line))).size());
    }
}

const std::string& Words::Take() {
    if (AtEnd()) throw ScriptFailure("the line ends too early");
    return words[next++];
}

Json Words::TakeValue() {
    return Json::Parse(Take());
}

float Words::TakeNumber() {
    return TakeValue().AsFloat();
}

std::string Words::TakeText() {
    const std::string& word = Take();
    return word.starts_with('"') ? Json::Parse(word).AsString() : word;
}

bool Words::Skip(std::string_view word) {
    if (AtEnd() || words[next] != word) return false;
    ++next;
    return true;
}

Condition::Condition(Words& words) {
    const std::string& word = words.Take();
    for (const auto& known : kOperators) {
        if (known.Word == word) test = known.Test;
    }
    if (!test) throw ScriptFailure(fmt::format("{} is not a comparison", word));
    expected = words.TakeValue();
}

}  // namespace Ovyn
