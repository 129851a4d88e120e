#pragma once

#include <memory>
#include <string>

#include "engine/core/Describe.h"
#include "engine/render/Texture.h"

namespace Ovyn {

/// A part of a texture for the interface. Loaded by a picture's path, it is that whole picture.
class Sprite : public Asset {
public:
    std::string Name;
    std::shared_ptr<Ovyn::Texture> Texture;
    Rect Region{0, 0, 1, 1};  ///< In texture coordinates.
    Vec4 Border{0};           ///< Left, bottom, right, top, in pixels: what slicing does not stretch.

    static void Describe(Description<Sprite>& type);
    static std::shared_ptr<Sprite> LoadPath(const std::string& path);
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Ovyn::Texture> texture);

    /// In pixels.
    Vec2 Size() const;
};

}  // namespace Ovyn
