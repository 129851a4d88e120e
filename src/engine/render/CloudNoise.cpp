/*
 * Builds a 256 by 256 one-channel picture by adding five grids of random heights, from 4 to 64
 * cells a side, around a middle of 0.5. The seed is fixed, and each finer grid weighs 0.58 times
 * the last.
 */
#include "engine/render/CloudNoise.h"

#include "engine/core/Random.h"

namespace Ovyn {

Bitmap CloudNoise() {
    constexpr int kSize = 256;
    std::vector<float> heights(kSize * kSize, 0.5f);
    RandomStream random(7);
    float weight = 0.5f;
    for (int cells = 4; cells <= 64; cells *= 2, weight *= 0.58f) {
        std::vector<float> grid(cells * cells);
        for (float& height : grid) height = random.Range(-0.5f, 0.5f) * weight;
        // Wraps round, so with 4 cells column 4 reads column 0 and the picture tiles.
        const auto at = [&](int x, int y) { return grid[y % cells * cells + x % cells]; };
        for (int pixel = 0; pixel < kSize * kSize; ++pixel) {
            const Vec2 place = Vec2(pixel % kSize, pixel / kSize) * (static_cast<float>(cells) / kSize);
            const glm::ivec2 cell(place);
            // Levels the slope at the grid points, which would otherwise show as creases.
            const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(place));
            const auto row = [&](int y) { return Lerp(at(cell.x, y), at(cell.x + 1, y), blend.x); };
            heights[pixel] += Lerp(row(cell.y), row(cell.y + 1), blend.y);
        }
    }
    Bitmap noise = Bitmap::Blank(kSize, kSize, 1);
    // The layers can add up to about 0.56 either way, past the 0.5 there is room for, hence the
    // clamp.
    std::ranges::transform(heights, noise.Bytes.begin(), [](float height) { return Clamp01(height) * 255; });
    return noise;
}

}  // namespace Ovyn
