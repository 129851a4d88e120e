/*
 * Holds pictures as 8-bit sRGB and converts at the border, so that callers calculate with linear
 * colours. PNG bytes are written and read through stb. SVG files are drawn by a separate program
 * whose output comes back through a pipe as PNG bytes, which DecodePng can take.
 */
#include "bake/kit/Picture.h"

#include <fcntl.h>
#include <spawn.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Ovyn::Bake {
namespace {

constexpr int kChannels = 4;

// A byte has only 256 values, so the costly power is worked out once for each, on the first call.
const std::array<float, 256>& LinearValues() {
    static const auto table = [] {
        std::array<float, 256> values{};
        for (int i = 0; i < 256; ++i) values[i] = ToLinear(Fraction(i, 255));
        return values;
    }();
    return table;
}

std::string ReadToEnd(int descriptor) {
    std::string bytes;
    char block[1 << 14];
    for (ssize_t count; (count = read(descriptor, block, sizeof block)) > 0;) bytes.append(block, count);
    return bytes;
}

}  // namespace

// The position is not checked here or in Set: x and y must lie inside the picture.
Vec4 Picture::Get(int x, int y) const {
    const glm::u8vec4 pixel = pixels[y * width + x];
    const auto& linear = LinearValues();
    return {linear[pixel.r], linear[pixel.g], linear[pixel.b], Fraction(pixel.a, 255)};
}

void Picture::Set(int x, int y, Vec4 colour) {
    colour = glm::clamp(colour, 0.0f, 1.0f);
    // Adding a half rounds to the nearest step, and the clamp above keeps the result within a
    // byte. Alpha has no sRGB curve and is only scaled.
    pixels[y * width + x] = Vec4(ToSrgb(colour.r), ToSrgb(colour.g), ToSrgb(colour.b), colour.a) * 255.0f + 0.5f;
}

Vec4 Picture::Sample(Vec2 uv) const {
    const glm::ivec2 size(width, height);
    // Negating v counts rows from the top: 0.125 in a picture 4 high becomes 0.875 and lands in
    // row 3, the lowest. A tiny negative value can round to exactly 1 in fract, hence the limit to
    // the last pixel.
    const glm::ivec2 at = glm::min(glm::ivec2(glm::fract(Vec2(uv.x, -uv.y)) * Vec2(size)), size - 1);
    return Get(at.x, at.y);
}

void Picture::Paste(const Picture& other, int x, int y) {
    // Checks the right and bottom edges; x and y must not be negative.
    if (x + other.width > width || y + other.height > height) throw std::runtime_error("a picture does not fit");
    for (int row = 0; row < other.height; ++row) {
        std::copy_n(&other.pixels[row * other.width], other.width, &pixels[(y + row) * width + x]);
    }
}

std::string Picture::EncodePng() const {
    std::string bytes;
    // stb hands over the file in pieces. The lambda captures nothing, so that it converts to a C
    // function pointer, and gets the string through `target`.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, width, height, kChannels, pixels.data(), width * kChannels)) {
        throw std::runtime_error("cannot encode a picture");
    }
    return bytes;
}

Picture Picture::DecodePng(const std::string& bytes) {
    int width = 0;
    int height = 0;
    // Asks for four channels whatever the file has, to match the pixels' layout.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels);
    if (!data) throw std::runtime_error("cannot decode a picture");
    Picture picture(width, height);
    std::copy_n(data, width * height * kChannels, reinterpret_cast<stbi_uc*>(picture.pixels.data()));
    stbi_image_free(data);
    return picture;
}

std::string RasterizeSvg(const std::filesystem::path& file) {
    int ends[2];
    // Both ends close in the child when the program starts; only the copy made on its standard
    // output stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    std::string program = "rsvg-convert";
    // An absolute path starts with a slash, so no file name can be taken for an option.
    std::string path = std::filesystem::absolute(file);
    char* const arguments[] = {program.data(), path.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Our writing end must close before the read, which otherwise would wait for ever for the end
    // of the data. Reading comes before waitpid, because a child that fills the pipe cannot exit
    // until someone empties it.
    close(ends[1]);
    std::string png = ReadToEnd(ends[0]);
    close(ends[0]);

    if (!started) throw std::runtime_error("cannot start " + program);
    int status = 0;
    // A status other than zero covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(program + " cannot draw " + file.filename().string());
    }
    return png;
}

}  // namespace Ovyn::Bake
