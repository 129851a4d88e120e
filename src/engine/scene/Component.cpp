/*
 * Keeps a component's hooks in step with its object. SetEnabled and removal both go through
 * FollowObject, which compares the state that is due with the one last announced and calls the
 * hooks between them. Removal marks the component as dying first, so that following can only
 * switch it off, and OnDisable comes before OnDestroy.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Ovyn {

void Component::Describe(Description<Component>& type) {
    type.Property("Enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    SceneObject::NoteHierarchyChange();
    // Before creation the flag is only noted: following now could run OnCreate too early.
    if (wasCreated) FollowObject();
}

void Component::Remove() {
    World::Current().AtEndOfFrame(*this, [this] { RemoveNow(); });
}

void Component::RemoveNow() {
    if (isDying) return;
    RunDestroyHook();
    EndLife();
    const auto place = std::ranges::find(node->components, this, &std::unique_ptr<Component>::get);
    // Ownership moves out before the slot is erased, since the lines below still use this
    // component's node.
    World::Current().Bury(std::move(*place));
    node->components.erase(place);
    ++node->componentsVersion;
    SceneObject::NoteHierarchyChange();
}

std::string Component::LogName() const {
    return node ? fmt::format("{} on {}", ownType->Name, node->Path()) : "a component";
}

// Each hook may change what is due, so the state is read afresh after it.
void Component::FollowObject() {
    if (node->IsActive() && !wasCreated && !isDying) {
        wasCreated = true;
        Guarded(this, [this] { OnCreate(); });
    }
    const bool shouldBeOn = node->IsActive() && isEnabled && !isDying;
    if (isOn != shouldBeOn) {
        // Set before the hook, which may call back: SetEnabled(false) within OnEnable comes here
        // again, finds isOn true and runs OnDisable at once.
        isOn = shouldBeOn;
        if (isOn)
            World::Current().Enlist(*this);
        else
            ++World::turnedOff;
        Guarded(this, [this] { isOn ? OnEnable() : OnDisable(); });
    }
    // Disabling the component alone leaves its routines running.
    if (wasCreated && !node->IsActive()) StopRoutines(*this);
}

void Component::RunDestroyHook() {
    if (std::exchange(isDying, true) || !wasCreated) return;
    FollowObject();
    Guarded(this, [this] { OnDestroy(); });
}

void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Component* component, bool active) {
    if (component) component->Node().SetActive(active);
}

}  // namespace Ovyn
