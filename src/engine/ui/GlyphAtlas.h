#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace Ovyn {

struct GlyphBitmap;

/// The distance fields of the glyphs drawn so far, packed on shelves in one texture. One field serves every size,
/// so text stays sharp while it is scaled.
class GlyphAtlas {
public:
    struct Entry {
        Rect Quad;  ///< In em, from the pen on the baseline; empty for a blank glyph.
        Rect Region;
    };

    /// A glyph seen for the first time is blank until `MakeReady`; one that no longer fits, until `MakeRoom`.
    const Entry& Find(const Glyph& glyph);
    /// Rasterizes the glyphs seen for the first time, all together. False when there were none.
    bool MakeReady();
    /// Whether painting it costs no rasterizing.
    bool IsReady(const Glyph& glyph) const;
    /// Between frames: starts afresh if the atlas has run full.
    void MakeRoom();
    const std::shared_ptr<Texture>& Picture() const { return texture; }

private:
    Entry Add(const GlyphBitmap& glyph);

    using Key = std::pair<const Typeface*, std::uint32_t>;

    std::map<Key, Entry> entries;
    std::vector<Key> waiting;
    std::shared_ptr<Texture> texture;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    bool isFull = false;
};

}  // namespace Ovyn
