#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/scene/Scene.h"

namespace Ovyn {

/// A hierarchy that is never active and is there to be copied: `templates/<path>.json`, or a model.
class Template : public Asset {
public:
    static std::shared_ptr<Template> LoadPath(const std::string& path);
    /// From a document held in memory. Throws JsonError.
    static std::shared_ptr<Template> FromDocument(const std::string& name, const Json& document);

    SceneObject& Root() const { return *root; }

private:
    Scene scene;
    SceneObject* root = nullptr;
};

/// Where a copy goes. What is left out stays as the original has it, relative to the parent.
struct Placement {
    SceneObject* Parent = nullptr;
    std::optional<Vec3> Position;  // in the world
    std::optional<Quat> Rotation;  // in the world
    /// Runs on the finished copy before any of its hooks.
    std::function<void(SceneObject& copy)> Prepare;
};

/// Copies an object with all below it; references inside it follow the copy.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});

inline SceneObject& Instantiate(const Template& original, const Placement& placement = {}) {
    return Instantiate(original.Root(), placement);
}

/// Loads the template and copies it; none, after a logged error, when it is missing or corrupt.
SceneObject* Instantiate(const std::string& path, const Placement& placement = {});

namespace Assets {

/// Loads in the next frame, so that what the caller has just shown is drawn first.
template <class T>
Task<std::shared_ptr<T>> LoadAsync(std::string path) {
    co_await NextFrame();
    co_return Load<T>(path);
}

}  // namespace Assets
}  // namespace Ovyn
