/*
 * Picks the flag pictures with two-letter names out of a folder, shrinks them by a whole factor
 * and writes each under its code.
 */
#include "bake/pictures/Flags.h"

#include <cctype>

#include "bake/frame/Files.h"

namespace Ovyn::Bake {
namespace {

/// The mean of a square of pixels, weighted by alpha so that clear ones leave no dark fringe.
Vec4 MeanOfSquare(const Picture& picture, int left, int top, int side) {
    Vec4 sum(0);
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Vec4 pixel = picture.Get(x, y);
            sum += Vec4(Vec3(pixel) * pixel.a, pixel.a);
        }
    }
    // Colour is divided by the summed alpha, but alpha by the pixel count: one opaque red pixel
    // among four gives pure red at alpha 0.25. A fully clear square skips the division by zero.
    return sum.a > 0 ? Vec4(Vec3(sum) / sum.a, sum.a / static_cast<float>(side * side)) : sum;
}

// Whole division drops a remainder at the right and bottom, so 65 pixels shrunk by 4 give 16, and
// no square reaches past the edge.
Picture Shrunk(const Picture& picture, int factor) {
    Picture small(picture.Width() / factor, picture.Height() / factor);
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) small.Set(x, y, MeanOfSquare(picture, x * factor, y * factor, factor));
    }
    return small;
}

}  // namespace

void BakeFlags(const Recipe& recipe, Job& job) {
    const std::filesystem::path folder = recipe["folder"].Text();
    if (!std::filesystem::is_directory(folder)) recipe["folder"].Fail("there is no such folder");
    const int factor = recipe["shrink"].Whole(1, 16);
    std::set<std::string> skipped;
    for (const Recipe& code : recipe["skip"].Items()) skipped.insert(code.Text());

    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        std::string code = file.stem().string();
        for (char& letter : code) letter = static_cast<char>(std::toupper(letter));
        // The code is in capitals by now, so the recipe's skip list has to use capitals too.
        if (code.size() != 2 || skipped.contains(code)) continue;
        job.WriteImage(job.Name() + "/" + code, Shrunk(Picture::DecodePng(ReadFile(file).value_or("")), factor));
    }
}

}  // namespace Ovyn::Bake
