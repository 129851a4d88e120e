#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ovyn {

class Typeface;

enum class FontStyle { Normal, Bold };

/// One character of a font.
struct Glyph {
    const Typeface* Face = nullptr;  ///< none when no file of the font has the character
    uint32_t Index = 0;
    float Advance = 0;  ///< em
};

/// A chain of font files, of which the first that has a character draws it.
class Font {
public:
    /// Line metrics in em. They are the same for every script, so that the two languages share one layout.
    static constexpr float kAscent = 1.0f;
    static constexpr float kDescent = 0.3f;

    /// Latin, Arabic and symbols.
    static const Font& Sans();
    static const Font& Icons();

    /// The character of `Icons()` that has this name, such as "settings".
    static std::optional<char32_t> FindIcon(std::string_view name);

    /// A file that cannot be read is logged and left out.
    Font(const std::vector<std::string>& normalFiles, const std::vector<std::string>& boldFiles);
    ~Font();

    const Glyph& Find(char32_t character, FontStyle style = FontStyle::Normal) const;
    /// Whether every style of the font draws the character.
    bool Has(char32_t character) const;

private:
    struct Chain {
        std::vector<std::unique_ptr<Typeface>> faces;
        mutable std::unordered_map<char32_t, Glyph> glyphs;
    };

    Chain normal;
    Chain bold;
};

}  // namespace Ovyn
