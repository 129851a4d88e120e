#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ovyn {

/// One of `<b>`, `<size=40>`, `<size=120%>` and `<color=#FFB020>`, or its closing form.
struct Tag {
    std::string Name;
    std::string Value;
    bool Closes = false;

    bool operator==(const Tag&) const = default;
};

/// A character of a text on its way to the screen.
struct Letter {
    char32_t Code = 0;
    int Source = 0;            ///< its index among the text's characters, tags not counted
    int Span = 0;              ///< the index in `MarkedText::Spans` of the tags around it
    bool RightToLeft = false;  ///< it stands in a run that reads from the right
};

/// A text with its tags taken out of the stream of characters, so that the characters can be reordered.
struct MarkedText {
    std::vector<Letter> Letters;
    std::vector<std::vector<Tag>> Spans{1};  ///< the open tags, outermost first; span 0 has none

    static MarkedText Plain(std::u32string_view text);
    /// Whatever is no well-formed tag stays text.
    static MarkedText Parse(std::u32string_view text);

    /// The letters in their present order, with tags around each run that needs them.
    std::u32string Write() const;
};

}  // namespace Ovyn
