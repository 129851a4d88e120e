#pragma once

#include "engine/core/Assets.h"

namespace Ovyn {

/// A catalogue that is loaded on first use and lasts as long as the world. Cheap enough to ask for in every step.
template <class T>
class WorldCatalogue {
public:
    explicit WorldCatalogue(std::string path) : path(std::move(path)) {}

    /// None while there is no such catalogue.
    T* Find() {
        if (held.expired()) Hold(Assets::TryLoad<T>(path));
        return catalogue;
    }

    /// A missing or corrupt catalogue is one logged error, and the defaults stand in for it.
    T& OrDefaults() {
        if (held.expired()) {
            const std::shared_ptr<T> loaded = Assets::Load<T>(path);
            Hold(loaded ? loaded : std::make_shared<T>());
        }
        return *catalogue;
    }

private:
    void Hold(const std::shared_ptr<T>& asset) {
        held = asset;
        catalogue = asset.get();
        if (asset) Assets::Keep(asset);
    }

    std::string path;
    std::weak_ptr<T> held;
    T* catalogue = nullptr;
};

}  // namespace Ovyn
