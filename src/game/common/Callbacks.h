#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

// A callback may be empty, which means that there is nothing to call.
namespace Ovyn {

class Sprite;
class Texture;

using VoidCallback = std::function<void()>;
using IntegerCallback = std::function<void(int value)>;
using StringCallback = std::function<void(const std::string& str)>;
using BooleanCallback = std::function<void(bool value)>;
using LongCallback = std::function<void(std::int64_t value)>;
using TextureCallback = std::function<void(std::shared_ptr<Texture> value)>;
using SpriteCallback = std::function<void(std::shared_ptr<Sprite> sprite)>;
using SpriteColorCallback = std::function<void(std::shared_ptr<Sprite> sprite, Color color)>;

/// For a callback that is handed to a service which may outlive its owner: it does nothing once the owner is gone.
inline VoidCallback TiedTo(const Object& owner, VoidCallback callback) {
    return [id = owner.Id(), callback = std::move(callback)] {
        if (id.Find() && callback) callback();
    };
}

/// The same for a method of the owner, whatever its arguments.
template <class Owner, class... Arguments>
std::function<void(Arguments...)> TiedTo(Owner& owner, void (Owner::*method)(Arguments...)) {
    return [target = Ref<Owner>(owner), method](Arguments... arguments) {
        if (target) (target.Get()->*method)(std::forward<Arguments>(arguments)...);
    };
}

}  // namespace Ovyn
