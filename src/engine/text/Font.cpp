/*
 * Looks up characters in a chain of typefaces, one chain per style, and remembers each answer.
 * Files are opened when a Font is constructed; the shared fonts and the icon names are loaded at
 * first use and kept. Find does the work, and Has relies on it, so asking whether a character
 * exists also fills the cache.
 */
#include "engine/text/Font.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/text/Typeface.h"

#include <fstream>
#include <map>

namespace Ovyn {
namespace {

// Width kept for a character without a glyph: at a font size of 40 it takes up 20.
constexpr float kMissingGlyphAdvance = 0.5f;  // em

std::filesystem::path FontFile(const std::string& name) {
    return Assets::FindFile("fonts", name, "").value_or("fonts/" + name);
}

std::vector<std::unique_ptr<Typeface>> OpenAll(const std::vector<std::string>& files) {
    std::vector<std::unique_ptr<Typeface>> faces;
    for (const std::string& file : files) {
        if (auto face = Typeface::Open(FontFile(file))) faces.push_back(std::move(face));
    }
    return faces;
}

/// The list has one icon a line: its name and its character in hexadecimal.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    // A line "settings e8b8" maps the name to U+E8B8. Reading stops at the first entry that does
    // not parse, and a repeated name takes its last character.
    const std::filesystem::path path = FontFile("icon-names.txt");
    std::ifstream list(path);
    if (!list) Log::Error("Cannot read the icon names {}", path.string());

    std::map<std::string, char32_t, std::less<>> icons;
    std::string name;
    uint32_t character = 0;
    while (list >> name >> std::hex >> character) icons[name] = character;
    return icons;
}

}  // namespace

const Font& Font::Sans() {
    // The bold chain repeats the regular symbol file because Find does not go on from a bold chain
    // to the normal one.
    static const Font font({"NotoSans-Regular.ttf", "NotoSansArabicUI-Regular.ttf", "NotoSansSymbols2-Regular.ttf"},
                           {"NotoSans-Bold.ttf", "NotoSansArabicUI-Bold.ttf", "NotoSansSymbols2-Regular.ttf"});
    return font;
}

const Font& Font::Icons() {
    static const Font font({"MaterialIcons-Regular.ttf"}, {});
    return font;
}

std::optional<char32_t> Font::FindIcon(std::string_view name) {
    static const auto icons = ReadIconNames();
    const auto found = icons.find(name);
    if (found == icons.end()) return std::nullopt;
    return found->second;
}

Font::Font(const std::vector<std::string>& normalFiles, const std::vector<std::string>& boldFiles) {
    normal.faces = OpenAll(normalFiles);
    bold.faces = OpenAll(boldFiles);
}

// Defined here, where Typeface is complete; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
Font::~Font() = default;

const Glyph& Font::Find(char32_t character, FontStyle style) const {
    const Chain& chain = style == FontStyle::Bold && !bold.faces.empty() ? bold : normal;
    // The entry starts out as a missing glyph and stays so if no face has the character, so failed
    // searches are cached too. References to entries stay valid as the map grows.
    const auto [entry, isNew] = chain.glyphs.try_emplace(character, Glyph{.Advance = kMissingGlyphAdvance});
    if (!isNew) return entry->second;

    for (const auto& face : chain.faces) {
        // Index 0 means that the face lacks the character.
        if (const uint32_t index = face->GlyphIndex(character)) {
            entry->second = {face.get(), index, face->Advance(index)};
            break;
        }
    }
    return entry->second;
}

bool Font::Has(char32_t character) const {
    return Find(character).Face && (bold.faces.empty() || Find(character, FontStyle::Bold).Face);
}

}  // namespace Ovyn
