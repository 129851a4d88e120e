#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Ovyn {

/// A set of root objects. Those of a scene that is not live (one being loaded, a template) are never active.
class Scene {
public:
    explicit Scene(std::string name = "", bool isLive = false) : name(std::move(name)), isLive(isLive) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    /// The scene's place in `content/scenes.json`, or -1.
    int BuildIndex() const;
    bool IsLive() const { return isLive; }
    std::vector<SceneObject*> Roots() const;

    void MakeLive();
    void DestroyObjects();

private:
    friend class SceneObject;

    std::string name;
    bool isLive;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

enum class LoadMode { Single, Additive };

/// A scene on its way. It is built at the start of the next frame and then waits at 0.9 while activation is held.
struct SceneLoad {
    static constexpr float kBuilt = 0.9f;

    bool AllowActivation = true;
    float Progress = 0;
    bool IsDone = false;
    /// Done without a scene: the error has been logged, and the scenes that were there stay.
    bool HasFailed = false;
};

namespace Scenes {

/// Raised after the scene's objects were created and enabled, before they start.
inline Event<Scene&, LoadMode> OnLoaded;

/// `content/scenes/<name>.json`.
std::shared_ptr<SceneLoad> Load(const std::string& name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> Load(int buildIndex, LoadMode mode = LoadMode::Single);
/// Empty for an index out of range.
std::string NameAt(int buildIndex);

/// Where new objects go.
Scene& Active();
void SetActive(Scene& scene);
/// A loaded scene by name; none otherwise.
Scene* Find(std::string_view name);
/// Holds the objects that survive scene loads.
Scene& Persistent();

std::vector<SceneObject*> Roots();
/// The objects of all loaded scenes, in hierarchy order.
std::vector<SceneObject*> Objects(Inactive inactive = Inactive::Skip);

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const SceneObject* root : Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        for (T* found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

/// Walks the scenes: keep the answer in a Ref.
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* root : Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        if (T* found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

namespace Detail {

void AdvanceLoads();
void UnloadAll();

}  // namespace Detail
}  // namespace Scenes
}  // namespace Ovyn
