/*
 * Packs glyph distance fields into one square texture, filling shelves from left to right. A
 * lookup gives a new glyph an empty entry and queues it; `MakeReady` rasterizes the queue and
 * fills those entries in. References from `Find` survive later additions to the map, but not a
 * `MakeRoom` that starts afresh.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/text/Typeface.h"

namespace Ovyn {
namespace {

constexpr int kSize = 2048;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph) {
    const auto [entry, isNew] = entries.try_emplace({glyph.Face, glyph.Index});
    // Only a new key is queued, so a glyph met many times in one pass waits once. Without a face
    // it stays blank for good.
    if (isNew && glyph.Face) waiting.push_back(entry->first);
    return entry->second;
}

bool GlyphAtlas::MakeReady() {
    if (waiting.empty()) return false;
    const std::vector<GlyphBitmap> bitmaps = Typeface::RasterizeTogether(waiting);
    for (std::size_t i = 0; i < waiting.size(); ++i) entries[waiting[i]] = Add(bitmaps[i]);
    waiting.clear();
    return true;
}

bool GlyphAtlas::IsReady(const Glyph& glyph) const {
    const Key key{glyph.Face, glyph.Index};
    return entries.contains(key) && std::ranges::find(waiting, key) == waiting.end();
}

void GlyphAtlas::MakeRoom() {
    if (isFull) *this = {};  // and what waits is seen again
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& glyph) {
    if (glyph.Distances.empty()) return {};
    if (shelfX + glyph.Width > kSize) {
        // Steps past the tallest glyph of the finished shelf and resets the height for the next
        // one.
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    // Stays set once a glyph misses, so smaller ones are turned away too until `MakeRoom`.
    isFull = isFull || shelfY + glyph.Height > kSize;
    if (isFull) return {};

    if (!texture) texture = std::make_shared<Texture>(Bitmap::Blank(kSize, kSize, 1), false);
    Bitmap& pixels = texture->Edit();
    for (int row = 0; row < glyph.Height; ++row) {
        std::copy_n(&glyph.Distances[row * glyph.Width], glyph.Width, &pixels.Bytes[(shelfY + row) * kSize + shelfX]);
    }

    // The field's rim is far outside the outline: leaving it out saves fill and keeps filtering off the neighbours.
    constexpr Vec2 kRim(2);
    const Vec2 size = Vec2(glyph.Width, glyph.Height) - 2.0f * kRim;
    const Vec2 fromPen = Vec2(glyph.Left, glyph.Top - glyph.Height) + kRim;
    // Shelves count down from the top while regions have y up: a glyph 40 high on the first shelf
    // has its bottom at 2008.
    const Vec2 inAtlas = Vec2(shelfX, kSize - shelfY - glyph.Height) + kRim;
    shelfX += glyph.Width;
    shelfHeight = std::max(shelfHeight, glyph.Height);

    const auto scaled = [&](Vec2 corner, float unit) { return Rect::Between(corner / unit, (corner + size) / unit); };
    return {scaled(fromPen, GlyphBitmap::kPixelsPerEm), scaled(inAtlas, kSize)};
}

}  // namespace Ovyn
