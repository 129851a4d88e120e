#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Ovyn {

/// A line that cannot be understood, or whose check does not hold.
struct ScriptFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one line, taken from the front. Quotes and brackets hold a word together; `#` starts a comment.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return next == words.size(); }
    /// Each fails the line when no word is left, or the word is not of that kind.
    const std::string& Take();
    Json TakeValue();
    float TakeNumber();
    /// A quoted text or a bare word.
    std::string TakeText();
    /// Takes the next word only if it is that one.
    bool Skip(std::string_view word);

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// `OP VALUE`, as in `>= 3` or `contains "abc"`.
class Condition {
public:
    explicit Condition(Words& words);

    bool HoldsFor(const Json& found) const { return test(found, expected); }

private:
    bool (*test)(const Json& found, const Json& expected) = nullptr;
    Json expected;
};

}  // namespace Ovyn
