#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Revision.h"

namespace Ovyn {

/// A picture to draw with; it needs no graphics device until then. Texture coordinates start bottom left.
class Texture : public Asset {
public:
    static constexpr std::string_view kFolder = "images", kExtension = ".png";

    /// Mipmaps keep a picture calm when it is drawn small; leave them out for one that changes often.
    explicit Texture(Bitmap pixels, bool mipmapped = true) : pixels(std::move(pixels)), mipmapped(mipmapped) {}

    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file) {
        return std::make_shared<Texture>(Bitmap::Load(file));
    }

    int Width() const { return pixels.Width; }
    int Height() const { return pixels.Height; }
    bool IsMipmapped() const { return mipmapped; }
    const Bitmap& Pixels() const { return pixels; }
    const Revision& Changes() const { return revision; }

    /// The pixels, to be changed before the next frame is drawn.
    Bitmap& Edit() {
        revision.Advance();
        return pixels;
    }

private:
    Bitmap pixels;
    bool mipmapped;
    Revision revision;
};

}  // namespace Ovyn
