#pragma once

#include <string>
#include <vector>

#include "engine/core/Describe.h"

namespace Ovyn {

/// One list of the profanity filter: plain words, grouped by where in a text they count.
/// catalogues/Profanity.json explains how a word is written.
struct WordList {
    /// Each row is a letter followed by what players write in its place.
    std::vector<std::string> Alphabet;

    std::vector<std::string> Words;       ///< Between white space.
    std::vector<std::string> Bounded;     ///< Between word boundaries, so also against punctuation.
    std::vector<std::string> Endings;     ///< Alone or at the end of a longer word.
    std::vector<std::string> AfterSpace;  ///< Together with the space before them.
    std::vector<std::string> Inside;      ///< Anywhere in a word after its first character.

    /// The regular expression that finds every word in every disguise; empty for an empty list.
    std::string Expression() const;

    static void Describe(Description<WordList>& type);
};

}  // namespace Ovyn
