/*
 * Separates a text's tags from its characters and writes them back after the characters have
 * moved. Parse gives each letter the index of a span, a snapshot of the tags open at that point.
 * Write compares the spans of neighbouring letters and emits the tags that lead from one to the
 * other, so the output is properly nested whatever order the letters are in.
 */
#include "engine/text/Markup.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <ranges>

namespace Ovyn {
namespace {

constexpr std::u32string_view kLineBreak = U"<br>";

/// `body` is what stands between the angle brackets.
std::optional<Tag> ReadTag(std::string body) {
    Tag tag;
    tag.Closes = body.starts_with('/');
    if (tag.Closes) body.erase(0, 1);
    const size_t equals = body.find('=');
    tag.Name = body.substr(0, equals);
    if (equals != std::string::npos) tag.Value = body.substr(equals + 1);

    const bool takesValue = tag.Name == "size" || tag.Name == "color";
    if (!takesValue && tag.Name != "b") return std::nullopt;
    // A value must be there exactly when a size or color opens: "size=40" and "/size" pass, while
    // "size", "/size=40" and "b=1" are refused. What the value says is not checked.
    if (tag.Value.empty() == (takesValue && !tag.Closes)) return std::nullopt;
    return tag;
}

void Apply(const Tag& tag, std::vector<Tag>& open) {
    if (!tag.Closes) {
        open.push_back(tag);
        return;
    }
    const auto innermost = std::ranges::find(open.rbegin(), open.rend(), tag.Name, &Tag::Name);
    // Closes the innermost tag of that name even if others were opened inside it: closing b in [b,
    // size] leaves [size]. The `next` is needed because base() points one element past the reverse
    // iterator's own. Without a match nothing changes.
    if (innermost != open.rend()) open.erase(std::next(innermost).base());
}

std::u32string Transition(const std::vector<Tag>& from, const std::vector<Tag>& to) {
    const auto [firstClosed, firstOpened] = std::ranges::mismatch(from, to);
    std::string tags;
    // Tags shared from the outside in stay open. From [b, size=40] to [b, color=#FFB020] this
    // gives "</size><color=#FFB020>".
    for (auto tag = from.end(); tag != firstClosed;) tags += "</" + (--tag)->Name + ">";
    for (auto tag = firstOpened; tag != to.end(); ++tag) {
        tags += "<" + tag->Name + (tag->Value.empty() ? "" : "=" + tag->Value) + ">";
    }
    return Utf8::Decode(tags);
}

}  // namespace

MarkedText MarkedText::Plain(std::u32string_view text) {
    MarkedText marked;
    marked.Letters.reserve(text.size());
    for (const char32_t code : text) marked.Letters.push_back({code, static_cast<int>(marked.Letters.size())});
    return marked;
}

MarkedText MarkedText::Parse(std::u32string_view text) {
    MarkedText marked;
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t end = text[at] == U'<' ? text.find(U'>', at) : text.npos;
        const auto tag = end == text.npos ? std::nullopt : ReadTag(Utf8::Encode(text.substr(at + 1, end - at - 1)));
        if (tag) {
            // Every accepted tag adds a span rather than changing the last one, which earlier
            // letters refer to. In "a<b>c</b>d" the letters get spans 0, 1 and 2.
            marked.Spans.push_back(marked.Spans.back());
            Apply(*tag, marked.Spans.back());
            at = end;
        } else {
            const int span = static_cast<int>(marked.Spans.size()) - 1;
            // ReadTag refuses "br", so a line break arrives here. Another refused "<" becomes one
            // letter and scanning goes on right behind it, so "<<b>" still yields a tag.
            const bool breaksLine = text.substr(at).starts_with(kLineBreak);
            marked.Letters.push_back({breaksLine ? U'\n' : text[at], static_cast<int>(marked.Letters.size()), span});
            if (breaksLine) at = end;
        }
    }
    return marked;
}

std::u32string MarkedText::Write() const {
    std::u32string text;
    int span = 0;
    for (const Letter& letter : Letters) {
        if (letter.Span != span) text += Transition(Spans[span], Spans[letter.Span]);
        span = letter.Span;
        text += letter.Code;
    }
    return text + Transition(Spans[span], {});
}

}  // namespace Ovyn
