#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Ovyn {

/// A glyph as a signed distance field: 128 on its outline, more inside. Rows run from the top down.
struct GlyphBitmap {
    static constexpr int kPixelsPerEm = 64;

    int Width = 0;
    int Height = 0;
    int Left = 0;  ///< pixels from the pen to the left edge
    int Top = 0;   ///< pixels from the baseline up to the top edge
    std::vector<uint8_t> Distances;
};

/// One font file.
class Typeface {
public:
    /// None, and a logged error, when the file is missing or no font.
    static std::unique_ptr<Typeface> Open(const std::filesystem::path& file);

    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// 0 when the file lacks the character.
    uint32_t GlyphIndex(char32_t character) const;
    /// In em.
    float Advance(uint32_t glyph) const;
    GlyphBitmap Rasterize(uint32_t glyph) const;
    /// Glyphs of any faces, in their order, on several cores: a distance field takes milliseconds.
    static std::vector<GlyphBitmap> RasterizeTogether(std::span<const std::pair<const Typeface*, uint32_t>> glyphs);

private:
    Typeface() = default;
    /// With a library of its own, for a thread of its own: a face and its library serve one thread at a time.
    static std::unique_ptr<Typeface> OpenAlone(const std::filesystem::path& file);
    static std::unique_ptr<Typeface> Open(const std::filesystem::path& file, std::shared_ptr<FT_LibraryRec_> library);

    std::filesystem::path file;
    std::shared_ptr<FT_LibraryRec_> library;
    FT_FaceRec_* face = nullptr;
};

}  // namespace Ovyn
