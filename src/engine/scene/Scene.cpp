/*
 * Takes scene loads from request to live scene and keeps the loaded scenes. Load only queues an
 * entry; AdvanceLoads builds it into a scene that is not live, and Activate then unloads the old
 * scenes for LoadMode::Single, adds the new one and runs its hooks. `loaded` owns its scenes,
 * while `active` is a bare pointer that must be reset when they go. `persistent` is kept outside
 * `loaded`, so that a load passes it by.
 */
#include "engine/scene/Scene.h"

#include <deque>

#include "engine/core/Assets.h"
#include "engine/scene/Documents.h"
#include "engine/scene/World.h"

namespace Ovyn {
namespace {

struct PendingLoad {
    std::shared_ptr<SceneLoad> Status;
    std::unique_ptr<Scene> Built;
    LoadMode Mode;
};

Scene persistent("[Persistent]", true);
std::vector<std::unique_ptr<Scene>> loaded;
Scene* active = nullptr;
std::deque<PendingLoad> pending;

const Json::Array& BuildOrder() {
    static const Json names = Json::Load(Assets::ProjectFolder() / "content" / "scenes.json");
    return names.Items();
}

void Build(PendingLoad& load) {
    try {
        Documents::BuildScene(*load.Built);
    } catch (const std::exception& error) {
        Log::Error("[Scenes] \"{}\" cannot be loaded: {}", load.Built->Name(), error.what());
        load.Status->HasFailed = true;
    }
    // Set after a failure too, since AdvanceLoads takes a Progress of 0 to mean that the scene is
    // still to be built.
    load.Status->Progress = SceneLoad::kBuilt;
}

// A destruction hook may leave new objects in any scene, so this goes on until all are empty.
void UnloadScenes() {
    const auto hasObjects = [](const auto& scene) { return !scene->Roots().empty(); };
    // Searches from the start each time, because a hook that creates an object can make Active add
    // a scene, which invalidates iterators into `loaded`.
    for (auto scene = loaded.begin(); (scene = std::ranges::find_if(loaded, hasObjects)) != loaded.end();) {
        (*scene)->DestroyObjects();
    }
    // Destroyed objects still point at their scene until the frame ends.
    for (std::unique_ptr<Scene>& scene : std::exchange(loaded, {})) {
        static const Object forever;
        // The closure owns the scene from here on; a shared_ptr keeps it copyable, which a
        // unique_ptr would not.
        World::Current().AtEndOfFrame(forever, [keep = std::shared_ptr<Scene>(std::move(scene))] {});
    }
    active = nullptr;
}

void Activate(PendingLoad load) {
    if (!load.Status->HasFailed) {
        if (load.Mode == LoadMode::Single) UnloadScenes();
        Scene& scene = *loaded.emplace_back(std::move(load.Built));
        // Null after a Single load, so the new scene takes over; an additive load leaves an
        // existing choice alone. This precedes MakeLive so that objects created by the hooks have
        // a scene to go to.
        if (!active) active = &scene;
        scene.MakeLive();
        Scenes::OnLoaded.Raise(scene, load.Mode);
    }
    load.Status->Progress = 1;
    load.Status->IsDone = true;
}

}  // namespace

int Scene::BuildIndex() const {
    const auto found = std::ranges::find(BuildOrder(), Json(name));
    return found == BuildOrder().end() ? -1 : found - BuildOrder().begin();
}

// Every object is active before the first hook runs, so that a hook can find the scene's other objects.
void Scene::MakeLive() {
    // Has to come first: SpreadActive reads it for the roots and would otherwise leave them
    // inactive.
    isLive = true;
    std::vector<Component*> components;
    for (const auto& root : roots) root->SpreadActive(components);
    SceneObject::NoteHierarchyChange();
    for (Component* component : components) component->FollowObject();
}

void Scene::DestroyObjects() {
    // Again for whatever the destroy hooks have moved to the root.
    while (std::ranges::any_of(roots, [](const auto& root) { return !root->isDying; })) {
        // Loops over the copy that Roots returns, as DestroyNow takes the object out of `roots`.
        for (SceneObject* root : Roots()) root->DestroyNow();
    }
}

namespace Scenes {

std::shared_ptr<SceneLoad> Load(const std::string& name, LoadMode mode) {
    pending.push_back({std::make_shared<SceneLoad>(), std::make_unique<Scene>(name), mode});
    return pending.back().Status;
}

std::shared_ptr<SceneLoad> Load(int buildIndex, LoadMode mode) {
    return Load(NameAt(buildIndex), mode);
}

std::string NameAt(int buildIndex) {
    return buildIndex >= 0 && buildIndex < BuildOrder().size() ? BuildOrder()[buildIndex].AsString() : "";
}

Scene& Active() {
    // With no scene chosen, a live one without a name is added, so callers can create objects
    // before anything is loaded.
    if (!active) active = loaded.emplace_back(std::make_unique<Scene>("", true)).get();
    return *active;
}

void SetActive(Scene& scene) {
    active = &scene;
}

Scene* Find(std::string_view name) {
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : found->get();
}

Scene& Persistent() {
    return persistent;
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& scene : loaded) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    std::ranges::copy(persistent.Roots(), std::back_inserter(roots));
    return roots;
}

std::vector<SceneObject*> Objects(Inactive inactive) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : Roots()) {
        // Hierarchy includes the object it starts from whatever its state, so an inactive root is
        // left out here.
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        std::ranges::copy(root->Hierarchy(inactive), std::back_inserter(objects));
    }
    return objects;
}

// Loads finish in the order they were asked for; one that a new scene asks for waits for the next frame.
void Detail::AdvanceLoads() {
    // The count is fixed up front: with two loads pending, one requested while the first activates
    // is third and is not reached in this call.
    for (size_t count = pending.size(); count > 0; --count) {
        PendingLoad& next = pending.front();
        if (next.Status->Progress == 0) Build(next);
        // A held load also holds up those behind it, which are not built until it has gone.
        if (!next.Status->AllowActivation) return;
        PendingLoad load = std::move(next);
        pending.pop_front();
        Activate(std::move(load));
    }
}

void Detail::UnloadAll() {
    // Destroy hooks of persistent objects can create objects in the loaded scenes and the other
    // way round, so both are emptied until neither has roots.
    do {
        UnloadScenes();
        persistent.DestroyObjects();
    } while (!Roots().empty());
    pending.clear();
}

}  // namespace Scenes
}  // namespace Ovyn
