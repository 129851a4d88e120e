#include "bake/pictures/Atlas.h"

namespace Ovyn::Bake {

void BakeAtlas(const Recipe& recipe, Job& job) {
    const int columns = recipe["columns"].Whole(1, 32);
    const int rows = recipe["rows"].Whole(1, 32);
    const int cell = recipe["cellPixels"].Whole(1, 1024);

    Picture atlas(columns * cell, rows * cell);
    for (int i = 0; i < columns * rows; ++i) {
        const std::string path = recipe["prefix"].Text() + std::to_string(i);
        const Picture picture = job.LoadPicture(path);
        if (picture.Width() != cell || picture.Height() != cell) recipe["cellPixels"].Fail(path + " has another size");
        atlas.Paste(picture, i % columns * cell, i / columns * cell);
    }
    job.WriteImage(job.Name(), atlas);
}

}  // namespace Ovyn::Bake
