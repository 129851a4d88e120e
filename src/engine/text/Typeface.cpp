/*
 * Opens font files through FreeType and turns their glyphs into distance fields, singly or on
 * several threads. Faces from the public `Open` share one library, and each face holds on to the
 * library it was made with. Rasterizing writes into the face's own glyph slot, so
 * `RasterizeTogether` has each worker reopen the files it needs with separate libraries, and falls
 * back on the caller's faces where that fails.
 */
#include "engine/text/Typeface.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

namespace Ovyn {
namespace {

constexpr int kGlyphsAWorker = 4;  // fewer are not worth a thread
constexpr int kMostWorkers = 8;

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
    auto typeface = Open(file, SharedLibrary());
    if (!typeface) Log::Error("Cannot read the font {}", file.string());
    return typeface;
}

// Fails without a log entry, as the caller still has the face that is already open.
std::unique_ptr<Typeface> Typeface::OpenAlone(const std::filesystem::path& file) {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created) != 0) return nullptr;
    return Open(file, std::shared_ptr<FT_LibraryRec_>(created, FT_Done_FreeType));
}

std::unique_ptr<Typeface> Typeface::Open(const std::filesystem::path& file, std::shared_ptr<FT_LibraryRec_> library) {
    std::unique_ptr<Typeface> typeface(new Typeface);
    // Kept so that a worker thread can open the same file again.
    typeface->file = file;
    typeface->library = std::move(library);
    if (FT_New_Face(typeface->library.get(), file.c_str(), 0, &typeface->face) != 0 ||
        FT_Set_Pixel_Sizes(typeface->face, 0, GlyphBitmap::kPixelsPerEm) != 0) {
        return nullptr;
    }
    return typeface;
}

// The body runs before the members go, so the face is closed while its library is still held.
Typeface::~Typeface() {
    if (face) FT_Done_Face(face);
}

uint32_t Typeface::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(face, character);
}

float Typeface::Advance(uint32_t glyph) const {
    FT_Fixed fontUnits = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &fontUnits);
    // Unscaled advances come in font units: 1024 in a font of 2048 units per em gives 0.5. If the
    // call fails, the result is 0.
    return static_cast<float>(fontUnits) / face->units_per_EM;
}

// Though const, it overwrites the face's glyph slot, so two threads must not call it on one face.
// A glyph without pixels, such as a space, gives an empty bitmap.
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
        // Rows are copied one by one because `pitch`, the step between them, may differ from the
        // width; `Distances` holds them without gaps.
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, bitmap.Width, std::back_inserter(bitmap.Distances));
    }
    return bitmap;
}

std::vector<GlyphBitmap> Typeface::RasterizeTogether(std::span<const std::pair<const Typeface*, uint32_t>> glyphs) {
    std::vector<GlyphBitmap> bitmaps(glyphs.size());
    // Not `vector<bool>`, which packs its flags into shared bytes that threads would race on.
    std::vector<char> isDone(glyphs.size(), 0);
    // 20 glyphs call for up to 5 workers, fewer than 8 for none besides the caller. An unknown
    // core count reads as 0 and also means working alone.
    const int workers = std::min({static_cast<int>(std::thread::hardware_concurrency()), kMostWorkers,
                                  static_cast<int>(glyphs.size()) / kGlyphsAWorker});
    if (workers > 1) {
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            std::map<const Typeface*, std::unique_ptr<Typeface>> ownFaces;
            // The counter hands out each index once, so no two threads write to the same slot.
            for (std::size_t i = next++; i < glyphs.size(); i = next++) {
                const auto [face, glyph] = glyphs[i];
                auto& own = ownFaces[face];
                if (!own) own = OpenAlone(face->file);
                if (!own) continue;
                bitmaps[i] = own->Rasterize(glyph);
                isDone[i] = 1;
            }
        };
        // The threads join when this block ends, before the loop below reads `isDone`.
        std::vector<std::jthread> helpers;
        for (int helper = 1; helper < workers; ++helper) helpers.emplace_back(work);
        work();
    }
    // Alone, or for a file that would not open twice.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!isDone[i]) bitmaps[i] = glyphs[i].first->Rasterize(glyphs[i].second);
    }
    return bitmaps;
}

}  // namespace Ovyn
