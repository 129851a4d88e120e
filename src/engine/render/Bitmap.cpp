/*
 * Loads, saves, edits and shrinks pictures held as tightly packed rows of bytes. `Load` reads a
 * file and leaves the rest to `Decode`, which checks the header through `SizeOfEncoded` before it
 * unpacks any pixels. `At` and `Set` go through the bounds check in `Offset`, while `NextMipmap`
 * indexes the bytes directly for speed. The two ways to halve differ in colour: `NextMipmap`
 * averages each channel by itself, `Halved` weighs colour by alpha.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>

namespace Ovyn {
namespace {

// Bounds the memory a small file can ask for: 8192 by 8192 pixels of four bytes are 256 MiB.
constexpr int kLargestSide = 8192;

// Throws instead of reading past a row. In an RGBA picture 4 wide, pixel (1, 2) starts at byte (2
// * 4 + 1) * 4 = 36.
std::size_t Offset(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || x >= bitmap.Width || y < 0 || y >= bitmap.Height) throw std::out_of_range("no such pixel");
    return (static_cast<std::size_t>(y) * bitmap.Width + x) * bitmap.Channels;
}

/// Where a pixel of the smaller level samples the larger one: the two columns (or rows) and the weight of the second.
struct Tap {
    int First;
    int Second;
    int Weight;  ///< of 256
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps(to);
    for (int i = 0; i < to; ++i) {
        // Maps pixel centre to pixel centre. From 5 to 2, pixel 0 lands at 0.75 (columns 0 and 1,
        // weight 192) and pixel 1 at 3.25 (columns 3 and 4, weight 64). An even side gives a
        // weight of 128, a plain average.
        const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        const int first = std::clamp(static_cast<int>(std::floor(at)), 0, from - 1);
        // At the last column, or with a single one, both taps name the same pixel, so nothing is
        // read outside the source.
        taps[i] = {first, std::min(first + 1, from - 1), RoundToInt((at - std::floor(at)) * 256)};
    }
    return taps;
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height, int channels) {
    return {width, height, channels, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels)};
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    // For a missing file `file_size` throws a `filesystem_error`, which is a `std::runtime_error`
    // too.
    std::vector<char> bytes(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return Decode(bytes.data(), bytes.size());
}

glm::ivec2 Bitmap::SizeOfEncoded(const void* data, std::size_t size) {
    glm::ivec2 sides;
    // stb takes the length as an int, so a larger size is refused before the cast could change it.
    const bool isPicture =
        std::in_range<int>(size) &&
        stbi_info_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size), &sides.x, &sides.y, nullptr);
    if (!isPicture) throw std::runtime_error("not a picture");
    if (std::max(sides.x, sides.y) > kLargestSide) throw std::runtime_error("the picture is too large");
    return sides;
}

Bitmap Bitmap::Decode(const void* data, std::size_t size) {
    glm::ivec2 sides = SizeOfEncoded(data, size);
    // The 4 asks stb for RGBA whatever the file holds, which matches the four channels of `Blank`
    // and so the length copied below. The pointer frees the pixels even if `Blank` throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size), &sides.x, &sides.y, nullptr,
                              4),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("the picture is corrupt");
    Bitmap bitmap = Blank(sides.x, sides.y);
    std::memcpy(bitmap.Bytes.data(), pixels.get(), bitmap.Bytes.size());
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), Width, Height, Channels, Bytes.data(), Width * Channels)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &Bytes[Offset(*this, x, y)];
    // A single channel holds alpha alone; `Set` likewise stores only the alpha and drops the
    // colour.
    if (Channels == 1) return kWhite.WithAlpha(pixel[0] / 255.0f);
    return Color::FromVec4(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f);
}

void Bitmap::Set(int x, int y, const Color& color) {
    const PackedColor packed = color;
    std::memcpy(&Bytes[Offset(*this, x, y)], Channels == 1 ? &packed.a : static_cast<const void*>(&packed), Channels);
}

Bitmap Bitmap::NextMipmap() const {
    // A side of 1 stays 1, so 5 by 1 becomes 2 by 1. A 1 by 1 picture yields another of its size,
    // so a loop over levels has to stop there itself.
    Bitmap next = Blank(std::max(Width / 2, 1), std::max(Height / 2, 1), Channels);
    if (Width % 2 == 0 && Height % 2 == 0) {
        // The usual case, and the same sums as below without the weights.
        const std::size_t row = static_cast<std::size_t>(Width) * Channels;
        std::uint8_t* out = next.Bytes.data();
        for (int y = 0; y < next.Height; ++y) {
            const std::uint8_t* top = &Bytes[2 * y * row];
            const std::uint8_t* bottom = top + row;
            for (int x = 0; x < next.Width; ++x, top += 2 * Channels, bottom += 2 * Channels) {
                // The 2 rounds to the nearest: 10, 11, 11 and 11 add up to 43, and 45 >> 2 is 11
                // where 43 >> 2 would be 10.
                for (int channel = 0; channel < Channels; ++channel) {
                    *out++ = static_cast<std::uint8_t>(
                        (top[channel] + top[channel + Channels] + bottom[channel] + bottom[channel + Channels] + 2) >>
                        2);
                }
            }
        }
        return next;
    }
    const std::vector<Tap> columns = TapsAlong(Width, next.Width);
    const std::vector<Tap> rows = TapsAlong(Height, next.Height);
    const auto at = [&](int x, int y, int channel) -> int { return Bytes[(y * Width + x) * Channels + channel]; };
    for (int y = 0; y < next.Height; ++y) {
        const Tap row = rows[y];
        for (int x = 0; x < next.Width; ++x) {
            const Tap column = columns[x];
            for (int channel = 0; channel < Channels; ++channel) {
                const int top = at(column.First, row.First, channel) * (256 - column.Weight) +
                                at(column.Second, row.First, channel) * column.Weight;
                const int bottom = at(column.First, row.Second, channel) * (256 - column.Weight) +
                                   at(column.Second, row.Second, channel) * column.Weight;
                // Each pair of weights adds up to 256, so the sum is scaled by 65536 and 32768 is
                // the half that rounds it. The largest, 255 * 65536, fits an int.
                const int sum = top * (256 - row.Weight) + bottom * row.Weight;
                next.Bytes[(y * next.Width + x) * Channels + channel] = static_cast<std::uint8_t>((sum + 32768) >> 16);
            }
        }
    }
    return next;
}

Bitmap Bitmap::Halved() const {
    // Rounds down without a minimum: an odd last row or column is left out, and a side of 1 gives
    // an empty picture.
    Bitmap half = Blank(Width / 2, Height / 2, Channels);
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            Vec4 sum(0);
            for (int corner = 0; corner < 4; ++corner) {
                const Color color = At(2 * x + corner % 2, 2 * y + corner / 2);
                // With alpha set to 1 first, `sum.a` adds up the weights. One opaque red pixel
                // among three transparent ones gives pure red with an alpha of 1/4.
                sum += color.WithAlpha(1).ToVec4() * color.a;
            }
            // Four transparent pixels would divide by zero; the pixel stays blank instead.
            if (sum.a > 0) half.Set(x, y, Color::FromVec4(sum / sum.a).WithAlpha(sum.a / 4));
        }
    }
    return half;
}

}  // namespace Ovyn
