/*
 * Checks the halving of bitmaps against levels worked out by hand, first with one channel and then
 * with four.
 */
#include "engine/render/Bitmap.h"

#include "support/SceneTest.h"

namespace Ovyn {
namespace {

Bitmap Row(std::vector<std::uint8_t> values, int height = 1) {
    // The width follows from the count, which must be a multiple of the height: four values at
    // height 2 make 2x2.
    Bitmap bitmap = Bitmap::Blank(static_cast<int>(values.size()) / height, height, 1);
    bitmap.Bytes = std::move(values);
    return bitmap;
}

TEST(Bitmap, NextMipmapFiltersAsAGraphicsCardDoes) {
    // An even side takes the rounded mean of two; an odd one blends the two pixels nearest each centre.
    const struct {
        Bitmap from;
        std::vector<std::uint8_t> next;
        glm::ivec2 size;
    } cases[] = {
        {Row({0, 255, 10, 20}, 2), {71}, {1, 1}},
        {Row({0, 90, 255}), {90}, {1, 1}},
        {Row({0, 40, 80, 120, 160}), {30, 130}, {2, 1}},
        {Row({8, 16, 200, 100}, 4), {12, 150}, {1, 2}},
        {Row({7}), {7}, {1, 1}},
    };
    for (const auto& [from, next, size] : cases) {
        const Bitmap level = from.NextMipmap();
        EXPECT_EQ(level.Bytes, next) << from.Width << "x" << from.Height;
        EXPECT_EQ(glm::ivec2(level.Width, level.Height), size);
    }

    Bitmap colours = Bitmap::Blank(2, 2);
    colours.Bytes = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0};
    // Channels are averaged independently, without weighting by alpha: 255 / 4 rounds to 64 and 3
    // * 255 / 4 to 191.
    EXPECT_EQ(colours.NextMipmap().Bytes, (std::vector<std::uint8_t>{64, 64, 64, 191}));
}

}  // namespace
}  // namespace Ovyn
