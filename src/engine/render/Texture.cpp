/*
 * Keeps a loaded picture in its encoded form until its pixels are wanted, then decodes it for good
 * or into a separate copy.
 */
#include "engine/render/Texture.h"

#include <fstream>

#include "engine/core/Log.h"

namespace Ovyn {
namespace {

Bitmap Unpacked(const std::string& packed, glm::ivec2 size, std::string_view path) {
    try {
        return Bitmap::Decode(packed.data(), packed.size());
    } catch (const std::runtime_error& error) {
        Log::Error("[Assets] Texture \"{}\" cannot be loaded: {}", path, error.what());
        // The blank keeps the announced size, so Width and Height stay true after a failed decode.
        return Bitmap::Blank(size.x, size.y);
    }
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    // A file that does not exist throws here, from file_size.
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    const glm::ivec2 size = Bitmap::SizeOfEncoded(bytes.data(), bytes.size());
    auto texture = std::make_shared<Texture>(Bitmap{size.x, size.y});
    texture->packed = std::move(bytes);
    return texture;
}

Bitmap Texture::CopyOfPixels() const {
    if (packed.empty()) return pixels;
    return Unpacked(packed, {Width(), Height()}, ResourcePath);
}

std::function<Bitmap()> Texture::LaterCopyOfPixels() const {
    // The captures are copies, not `this`, so the function may outlive the texture.
    if (packed.empty()) return [pixels = pixels] { return pixels; };
    return [packed = packed, size = glm::ivec2(Width(), Height()), path = ResourcePath] {
        return Unpacked(packed, size, path);
    };
}

const Bitmap& Texture::Pixels() const {
    if (!packed.empty()) pixels = CopyOfPixels();
    packed = std::string();
    return pixels;
}

Bitmap& Texture::Edit() {
    // Unpacking comes first: while packed bytes remain, they are what gets read, and the changes
    // would be lost.
    Pixels();
    revision.Advance();
    return pixels;
}

}  // namespace Ovyn
