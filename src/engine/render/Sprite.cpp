/*
 * Makes sprites that cover a whole texture and measures a sprite's region in pixels.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Assets.h"

namespace Ovyn {

void Sprite::Describe(Description<Sprite>& type) {
    OVYN_FIELDS(type, Name, Texture, Region, Border);
}

std::shared_ptr<Sprite> Sprite::LoadPath(const std::string& path) {
    auto texture = Assets::TryLoad<Ovyn::Texture>(path);
    // If no texture loads, the result is null and not an empty sprite.
    return texture ? Whole(std::move(texture)) : nullptr;
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Ovyn::Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) sprite->Name = std::filesystem::path(texture->ResourcePath).filename();
    sprite->Texture = std::move(texture);
    return sprite;
}

Vec2 Sprite::Size() const {
    // A region of 0.5 by 0.25 on a 256 by 128 texture measures 128 by 32.
    return Texture ? Region.Size() * Vec2(Texture->Width(), Texture->Height()) : Vec2(0);
}

}  // namespace Ovyn
