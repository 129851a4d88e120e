/*
 * Checks that rasterizing many glyphs in one call gives, for each of them, the same distances and
 * placement as rasterizing it alone. The glyphs are looked up through the Sans font in two styles,
 * and the results are matched by index, so RasterizeTogether has to keep the order of its input.
 */
#include "engine/text/Typeface.h"

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"
#include "engine/text/Shaping.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

TEST(Typeface, RasterizesGlyphsTogetherAsItDoesOneByOne) {
    std::vector<std::pair<const Typeface*, uint32_t>> glyphs;
    for (const char32_t character : Utf8::Decode("Quiz 0123456789 " + Shaping::Shape("سلام عليكم"))) {
        for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
            const Glyph& glyph = Font::Sans().Find(character, style);
            if (glyph.Face) glyphs.emplace_back(glyph.Face, glyph.Index);
        }
    }
    // Keeps the comparison from passing on a nearly empty list: the Latin part alone gives 16
    // characters in two styles, 32 lookups.
    ASSERT_GT(glyphs.size(), 30u);

    const std::vector<GlyphBitmap> together = Typeface::RasterizeTogether(glyphs);
    ASSERT_EQ(together.size(), glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphBitmap alone = glyphs[i].first->Rasterize(glyphs[i].second);
        EXPECT_EQ(together[i].Distances, alone.Distances) << i;
        EXPECT_EQ(glm::ivec4(together[i].Width, together[i].Height, together[i].Left, together[i].Top),
                  glm::ivec4(alone.Width, alone.Height, alone.Left, alone.Top))
            << i;
    }
}

}  // namespace
}  // namespace Ovyn
