/*
 * Turns UTF-8 into code points and back. Decode and Length take characters off the front of a view
 * until it is empty, so they agree on how malformed input counts. Repaired and Substring go
 * through Decode and Encode, so their results are well-formed even where the input was not.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace Ovyn::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int EncodedSize(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// `text` must not be empty. On a fault only the lead byte is taken and the bytes behind it are
// read afresh: E2 82 41 gives U+FFFD, U+FFFD, "A".
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const int size = std::countl_one(lead);
    if (size < 2 || size > 4 || text.size() < size - 1) return kReplacement;
    char32_t code = lead & (0x7F >> size);
    for (const char byte : text.substr(0, size - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Overlong forms fail here too: C0 80 decodes to 0, whose size is 1 and not 2.
    if (!IsCharacter(code) || EncodedSize(code) != size) return kReplacement;
    text.remove_prefix(size - 1);
    return code;
}

void Append(std::string& out, char32_t code) {
    if (!IsCharacter(code)) code = kReplacement;
    const int size = EncodedSize(code);
    const unsigned marker = size == 1 ? 0 : 0xFF00 >> size;
    // The cast keeps the marker's low byte: U+00E9 has size 2 and marker C0, which gives C3, then
    // A9.
    out += static_cast<char>(marker | code >> 6 * (size - 1));
    for (int i = size - 2; i >= 0; --i) out += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) Append(text, code);
    return text;
}

std::string Encode(char32_t character) {
    return Encode(std::u32string_view(&character, 1));
}

std::string Repaired(std::string_view text) {
    return Encode(Decode(text));
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

std::string Substring(std::string_view text, int first, int count) {
    const std::u32string characters = Decode(text);
    // substr throws for a start past the end, hence the clamp.
    return Encode(characters.substr(std::clamp<int>(first, 0, characters.size()), std::max(count, 0)));
}

}  // namespace Ovyn::Utf8
