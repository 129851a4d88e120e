/*
 * Keeps the object tree: ownership, activity, lookup and destruction. Each object is owned by its
 * parent's `children` or, at the root, by its scene's `roots`; Siblings picks the list, and Detach
 * and Reattach move the object between lists. Activity is cached in `isActive` and flows
 * downwards: SpreadActive corrects the flags and collects the components concerned, and only then
 * does FollowObject let them react. Hooks may change the tree while it is being worked on, so
 * pointer lists are copied and `isDying` is checked again after hooks have run.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Ovyn {
namespace {

// Shared by all scenes. Only a difference from a remembered value has meaning, not the size of the
// number.
unsigned hierarchyVersion = 0;

std::vector<SceneObject*> Pointers(const std::vector<std::unique_ptr<SceneObject>>& objects) {
    std::vector<SceneObject*> pointers;
    pointers.reserve(objects.size());
    for (const auto& object : objects) pointers.push_back(object.get());
    return pointers;
}

/// The object itself for "Name", or the one below it for "Name/Deeper", where `Name` is the object's.
SceneObject* MatchPath(SceneObject& object, std::string_view path) {
    if (!path.starts_with(object.Name)) return nullptr;
    // The rest must be empty or start with a slash: for an object "Arm", the path "Arm/Hand" goes
    // on to look for "Hand", but "Armor" leaves "or" and does not match.
    path.remove_prefix(object.Name.size());
    if (path.empty()) return &object;
    return path.front() == '/' ? object.Find(path.substr(1)) : nullptr;
}

void Gather(SceneObject& object, Inactive inactive, std::vector<SceneObject*>& all) {
    // The starting object is added without a look at its state; the filter applies to its
    // children, and a child left out takes its whole branch with it.
    all.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActiveSelf() || inactive == Inactive::Include) Gather(child, inactive, all);
    }
}

}  // namespace

// Takes its activity straight from the parent or scene, which is enough because a new object is
// switched on and has no components to tell.
SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : Name(std::move(name)), scene(&scene), parent(parent), isActive(parent ? parent->isActive : scene.IsLive()) {
    NoteHierarchyChange();
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (!parent) return CreateIn(Scenes::Active(), std::move(name));
    return *parent->children.emplace_back(new SceneObject(std::move(name), *parent->scene, parent));
}

SceneObject& SceneObject::CreateIn(Scene& scene, std::string name) {
    return *scene.roots.emplace_back(new SceneObject(std::move(name), scene, nullptr));
}

SceneObject* SceneObject::FindActive(std::string_view nameOrPath) {
    // A leading slash ties the path to the roots; without one, the path may start at any active
    // object.
    const bool fromRoots = nameOrPath.starts_with('/');
    for (SceneObject* object : fromRoots ? Scenes::Roots() : Scenes::Objects(Inactive::Skip)) {
        SceneObject* match = MatchPath(*object, nameOrPath.substr(fromRoots ? 1 : 0));
        // The path may have led through children that are switched off, so the match itself is
        // checked too.
        if (match && match->IsActive()) return match;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindActiveWithTag(std::string_view tag) {
    std::vector<SceneObject*> objects = Scenes::Objects(Inactive::Skip);
    std::erase_if(objects, [&](const SceneObject* object) { return object->Tag != tag; });
    return objects;
}

void SceneObject::Describe(Description<SceneObject>& type) {
    OVYN_STATE(type, Name, Tag, Layer);
    // "Active" is the object's own switch and can be written; "Visible" also depends on the
    // ancestors and is read-only.
    type.Property("Active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    type.Property("Visible", &SceneObject::IsActive);
    type.Property("Position", &SceneObject::Position, &SceneObject::SetPosition);
    type.Property("EulerAngles", &SceneObject::EulerAngles, &SceneObject::SetEulerAngles);
    type.Property("LocalPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    type.Property("LocalScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    type.Property("Parent", &SceneObject::Parent);
    type.Property("Children", [](SceneObject& object) {
        const std::vector<SceneObject*> all = object.Children();
        return std::vector<Ref<SceneObject>>(all.begin(), all.end());
    });
    type.Method("SetActive", &SceneObject::SetActive);
}

const TypeInfo* SceneObject::DescribedType() const {
    return &TypeOf<SceneObject>();
}

void SceneObject::Destroy() {
    World::Current().AtEndOfFrame(*this, [this] { DestroyNow(); });
}

void SceneObject::DestroyAfter(float seconds) {
    // Goes through Destroy, so the object still lasts to the end of the frame in which the time
    // runs out.
    After(*this, seconds, [this] { Destroy(); });
}

// All are disabled, then all are told, and only then do references read none: a hook can still reach its neighbours.
void SceneObject::DestroyNow() {
    if (isDying) return;
    // Marks the whole branch before any hook runs, so that a nested DestroyNow on one of these
    // objects returns at once.
    for (SceneObject* object : Hierarchy()) object->isDying = true;
    RefreshActive();
    for (Component* component : GetAllInChildren<Component>(Inactive::Include)) {
        // An earlier hook may have moved this component's object out of the branch, which clears
        // its mark in SetParent; it then lives on and is not told.
        if (component->Node().isDying) component->RunDestroyHook();
    }
    // The branch is walked anew, so objects that were moved out are spared and those that hooks
    // have put in are ended as well.
    for (SceneObject* object : Hierarchy()) {
        for (const auto& component : object->components) component->EndLife();
        object->EndLife();
    }
    // Detach finds the owning list through `parent`, so `parent` can be cleared only afterwards.
    World::Current().Bury(Detach());
    parent = nullptr;
}

void SceneObject::MakePersistent() {
    // Moves the root and not just this object, because a whole tree shares one scene.
    Root().MoveTo(Scenes::Persistent());
}

void SceneObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    NoteHierarchyChange();
    RefreshActive();
}

// Every flag is right before the first hook runs.
void SceneObject::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    for (Component* component : changed) component->FollowObject();
}

void SceneObject::SpreadActive(std::vector<Component*>& changed) {
    // Relies on the parent's flag being right already, hence the order from the top down.
    const bool active = isActiveSelf && !isDying && (parent ? parent->isActive : scene->IsLive());
    // Nothing below can change either, so the walk stops. Switching off a child of an inactive
    // parent ends here, and no component is told.
    if (active == isActive) return;
    isActive = active;
    for (const auto& component : components) changed.push_back(component.get());
    for (const auto& child : children) child->SpreadActive(changed);
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent || !IsAlive()) return;
    if (newParent && newParent->IsUnder(*this)) {
        Log::Error("[SceneObject] {} cannot go under itself.", Path());
        return;
    }
    // Read before the move, as world values are worked out from the parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    // A destroy hook can save something below its object by taking it out.
    if (parent && parent->isDying && !(newParent && newParent->isDying)) {
        for (SceneObject* object : Hierarchy()) object->isDying = false;
    }
    // Without a new parent the object goes to the root of the scene it is in.
    Reattach(newParent ? *newParent->scene : *scene, newParent);
    if (keepWorldPose) {
        // `parent` is the new one by now. A world scale of 2 below a parent scaled by 4 becomes a
        // local scale of 0.5; if any axis of the parent is 0, the division is skipped and the
        // local scale stays.
        const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
        SetPose(position, rotation);
        if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
    }
    // Comes last so that hooks meet the object at its final place and pose.
    RefreshActive();
}

void SceneObject::MoveTo(Scene& target) {
    if (!IsAlive()) return;
    // First to the root of its own scene, which keeps the world pose; the change of scene then
    // leaves the local values as they are.
    SetParent(nullptr);
    if (scene == &target) return;
    Reattach(target, nullptr);
    RefreshActive();
}

void SceneObject::Reattach(Scene& target, SceneObject* newParent) {
    // Must come before `parent` and `scene` change, since both decide which list the object is
    // taken from. `self` keeps the object alive in between.
    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent;
    if (scene != &target) {
        for (SceneObject* object : Hierarchy()) object->scene = &target;
    }
    // Now the new list; the object becomes its last entry.
    Siblings().push_back(std::move(self));
    NoteLocalChange();
}

// The caller must store the result: it is the only owner, and dropping it deletes the object with
// all below it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    NoteHierarchyChange();
    return self;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

std::vector<SceneObject*> SceneObject::Children() const {
    return Pointers(children);
}

std::vector<SceneObject*> Scene::Roots() const {
    return Pointers(roots);
}

std::vector<SceneObject*> SceneObject::Hierarchy(Inactive inactive) {
    std::vector<SceneObject*> all;
    Gather(*this, inactive, all);
    return all;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    for (const auto& child : children) {
        if (SceneObject* match = MatchPath(*child, path)) return match;
    }
    return nullptr;
}

SceneObject* SceneObject::FindBelow(std::string_view path) const {
    // A breadth-first search: children join the end of the list, so each level is tried before the
    // next deeper one.
    std::vector<SceneObject*> queue = Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        if (SceneObject* match = MatchPath(*queue[i], path)) return match;
        for (const auto& child : queue[i]->children) queue.push_back(child.get());
    }
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
    return std::ranges::find(Siblings(), this, &std::unique_ptr<SceneObject>::get) - Siblings().begin();
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    std::unique_ptr<SceneObject> self = Detach();
    // The index counts the list without this object: of A, B and C, moving A to 2 gives B, C, A.
    // MakeLastSibling passes 3 there, which is clamped to 2.
    Siblings().insert(Siblings().begin() + Clamp<int>(index, 0, Siblings().size()), std::move(self));
}

void SceneObject::MakeLastSibling() {
    SetSiblingIndex(Siblings().size());
}

std::string SceneObject::Path() const {
    // Starts with a slash, the form in which FindActive searches from the roots.
    return (parent ? parent->Path() : "") + "/" + Name;
}

unsigned SceneObject::HierarchyVersion() {
    return hierarchyVersion;
}

void SceneObject::NoteHierarchyChange() {
    ++hierarchyVersion;
}

Component& SceneObject::Add(const TypeInfo& type) {
    if (!type.CreateObject) throw JsonError(fmt::format("{} is not a component that can be added", type.Name));
    Component& component = *components.emplace_back(static_cast<Component*>(type.CreateObject()));
    // Set before FollowObject, whose hooks may ask for the component's object.
    component.node = this;
    component.ownType = &type;
    ++componentsVersion;
    NoteHierarchyChange();
    // On an inactive object the component waits until SpreadActive collects it. The reference
    // stays good if a hook adds more components, because the list holds pointers.
    if (isActive) component.FollowObject();
    return component;
}

}  // namespace Ovyn
