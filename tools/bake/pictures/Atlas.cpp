/*
 * Reads a numbered series of equally large square pictures and pastes them into one grid image,
 * which is cleaned of dark clear pixels before it is written.
 */
#include "bake/pictures/Atlas.h"

namespace Ovyn::Bake {
namespace {

/// Filtering blends in the colour of clear pixels; black ones would outline every shape.
void WhitenClearPixels(Picture& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Alpha stays 0, so the pixel remains invisible and only its hidden colour changes.
            if (picture.Get(x, y).a == 0) picture.Set(x, y, {1, 1, 1, 0});
        }
    }
}

}  // namespace

void BakeAtlas(const Recipe& recipe, Job& job) {
    const int columns = recipe["columns"].Whole(1, 32);
    const int rows = recipe["rows"].Whole(1, 32);
    const int cell = recipe["cellPixels"].Whole(1, 1024);

    Picture atlas(columns * cell, rows * cell);
    for (int i = 0; i < columns * rows; ++i) {
        const std::string path = recipe["prefix"].Text() + std::to_string(i);
        const Picture picture = job.LoadPicture(path);
        if (picture.Width() != cell || picture.Height() != cell) recipe["cellPixels"].Fail(path + " has another size");
        // With 4 columns of 64 pixels, picture 6 lands at x = 128, y = 64.
        atlas.Paste(picture, i % columns * cell, i / columns * cell);
    }
    WhitenClearPixels(atlas);
    job.WriteImage(job.Name(), atlas);
}

}  // namespace Ovyn::Bake
