#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

namespace Ovyn {

/// An sRGB colour in four bytes.
struct PackedColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    PackedColor() = default;
    PackedColor(const Color& color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

private:
    static std::uint8_t Pack(float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far cheaper than lround
        return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
    }
};

/// Pixels in memory, top row first: RGBA with plain alpha, or one channel that is the alpha of white.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    int Channels = 4;
    std::vector<std::uint8_t> Bytes;

    /// All transparent.
    static Bitmap Blank(int width, int height, int channels = 4);
    /// A PNG or JPEG file, or its bytes. Both throw std::runtime_error.
    static Bitmap Load(const std::filesystem::path& file);
    static Bitmap Decode(const void* data, std::size_t size);
    /// Reads the header alone, and throws as they do.
    static glm::ivec2 SizeOfEncoded(const void* data, std::size_t size);
    /// Writes a PNG. Throws std::runtime_error.
    void Save(const std::filesystem::path& file) const;

    /// Counted from the top left corner.
    Color At(int x, int y) const;
    void Set(int x, int y, const Color& color);
    /// Half as wide and high; transparent pixels lend no colour to their neighbours.
    Bitmap Halved() const;
    /// The next level of a mipmap, as a graphics card filters it: each pixel blends the source under its centre, two
    /// by two along an even side. Channels are blended as stored.
    Bitmap NextMipmap() const;
};

}  // namespace Ovyn
