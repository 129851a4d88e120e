#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Revision.h"

namespace Ovyn {

/// A picture to draw with; it needs no graphics device until then. Texture coordinates start bottom left.
/// One from a file stays packed in memory: many are never drawn, and the device keeps its own copy of the others.
class Texture : public Asset {
public:
    static constexpr std::string_view kFolder = "images", kExtension = ".png";

    /// Mipmaps keep a picture calm when it is drawn small; leave them out for one that changes often.
    explicit Texture(Bitmap pixels, bool mipmapped = true) : pixels(std::move(pixels)), mipmapped(mipmapped) {}
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

    int Width() const { return pixels.Width; }
    int Height() const { return pixels.Height; }
    bool IsMipmapped() const { return mipmapped; }
    const Revision& Changes() const { return revision; }

    /// From here on they stay unpacked. A file that turns out corrupt is a logged error, and transparent.
    const Bitmap& Pixels() const;
    /// The same, leaving the texture packed.
    Bitmap CopyOfPixels() const;
    /// What CopyOfPixels gives, made later on any thread: it holds its own copy of what the pixels come from, so the
    /// texture may go on changing.
    std::function<Bitmap()> LaterCopyOfPixels() const;
    /// The pixels, to be changed before the next frame is drawn.
    Bitmap& Edit();

private:
    mutable Bitmap pixels;  // only the size, while there is a packed file
    mutable std::string packed;
    bool mipmapped;
    Revision revision;
};

}  // namespace Ovyn
