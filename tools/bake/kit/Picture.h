#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/kit/Geometry.h"

namespace Ovyn::Bake {

/// An image with its rows from the top; 8-bit sRGB with straight alpha.
class Picture {
public:
    Picture(int width, int height) : width(width), height(height), pixels(width * height, glm::u8vec4(0)) {}

    int Width() const { return width; }
    int Height() const { return height; }

    /// Colours go in and out as linear values.
    Vec4 Get(int x, int y) const;
    void Set(int x, int y, Vec4 colour);
    /// The nearest pixel; `uv` starts at the bottom left and repeats.
    Vec4 Sample(Vec2 uv) const;
    /// Copies `other` so that its top left corner lies at (x, y); it must fit.
    void Paste(const Picture& other, int x, int y);

    std::string EncodePng() const;
    static Picture DecodePng(const std::string& bytes);

private:
    int width;
    int height;
    std::vector<glm::u8vec4> pixels;
};

/// An SVG file as the bytes of a PNG of its own size. Throws when it cannot be drawn.
std::string RasterizeSvg(const std::filesystem::path& file);

}  // namespace Ovyn::Bake
