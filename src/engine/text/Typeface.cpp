#include "engine/text/Typeface.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <algorithm>

namespace Ovyn {
namespace {

/// Every face holds the library, so that it outlives them in whatever order they go.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return std::shared_ptr<FT_LibraryRec_>(created, FT_Done_FreeType);
    }();
    return library;
}

}  // namespace

std::unique_ptr<Typeface> Typeface::Open(const std::filesystem::path& file) {
    std::unique_ptr<Typeface> typeface(new Typeface);
    typeface->library = SharedLibrary();
    if (FT_New_Face(typeface->library.get(), file.c_str(), 0, &typeface->face) != 0 ||
        FT_Set_Pixel_Sizes(typeface->face, 0, GlyphBitmap::kPixelsPerEm) != 0) {
        Log::Error("Cannot read the font {}", file.string());
        return nullptr;
    }
    return typeface;
}

Typeface::~Typeface() {
    if (face) FT_Done_Face(face);
}

uint32_t Typeface::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(face, character);
}

float Typeface::Advance(uint32_t glyph) const {
    FT_Fixed fontUnits = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &fontUnits);
    return static_cast<float>(fontUnits) / face->units_per_EM;
}

GlyphBitmap Typeface::Rasterize(uint32_t glyph) const {
    // The field is derived from a coverage bitmap: taking it from the outline is slower and trips over contours
    // that overlap, as those of joined letters do.
    const FT_GlyphSlot slot = face->glyph;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || slot->bitmap.width == 0) return {};
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    GlyphBitmap bitmap;
    bitmap.Width = static_cast<int>(slot->bitmap.width);
    bitmap.Height = static_cast<int>(slot->bitmap.rows);
    bitmap.Left = slot->bitmap_left;
    bitmap.Top = slot->bitmap_top;
    for (int row = 0; row < bitmap.Height; ++row) {
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, bitmap.Width, std::back_inserter(bitmap.Distances));
    }
    return bitmap;
}

}  // namespace Ovyn
