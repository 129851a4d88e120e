#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"

namespace Ovyn {

class Collider;
struct Contact;

/// The hooks that are only called for a type that overrides them.
enum class Hook {
    PhysicsStep,
    Frame,
    LateFrame,
    ContactEnter,
    ContactStay,
    ContactExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit
};

/// A piece of behaviour on a scene object, which the engine creates and calls.
class Component : public Object {
public:
    static void Describe(Description<Component>& type);

    /// The object that carries the component. Not to be called from a constructor.
    SceneObject& Node() const { return *node; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isOn; }
    bool Overrides(Hook hook) const { return (ownType->Hooks >> static_cast<int>(hook) & 1) != 0; }
    /// Removes the component alone, at the end of the frame.
    void Remove();
    void RemoveNow();

    /// Once, when the object first is active and every field of its scene or template is set; also when disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    virtual void OnQuit() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    std::string LogName() const override;
    const TypeInfo* DescribedType() const override { return ownType; }

    /// What the description of every component type holds.
    template <class T>
    static void DescribeKind(TypeInfo& info);

private:
    friend class SceneObject;
    friend class Scene;
    friend class World;

    /// Calls the hooks that a change of the object's activity, or of `isEnabled`, makes due.
    void FollowObject();
    void RunDestroyHook();

    SceneObject* node = nullptr;
    const TypeInfo* ownType = nullptr;
    unsigned listedHooks = 0;
    bool isEnabled = true;
    bool isOn = false;
    bool wasCreated = false;
    bool wasStarted = false;
    bool isDying = false;
};

// A hook is overridden unless it is still Component's own; one that cannot be named from here is a private override.
#define OVYN_HOOK_BIT(hook)                                                              \
    (requires {                                                                          \
        requires std::is_same_v<decltype(&T::On##hook), decltype(&Component::On##hook)>; \
    } ? 0u : 1u << static_cast<int>(Hook::hook))

template <class T>
void Component::DescribeKind(TypeInfo& info) {
    if constexpr (!std::is_same_v<T, Component>) Description<T>(info).template Base<Component>();
    if constexpr (requires { new T; }) info.CreateObject = []() -> Object* { return new T; };
    info.Hooks = OVYN_HOOK_BIT(PhysicsStep) | OVYN_HOOK_BIT(Frame) | OVYN_HOOK_BIT(LateFrame) |
                 OVYN_HOOK_BIT(ContactEnter) | OVYN_HOOK_BIT(ContactStay) | OVYN_HOOK_BIT(ContactExit) |
                 OVYN_HOOK_BIT(TriggerEnter) | OVYN_HOOK_BIT(TriggerStay) | OVYN_HOOK_BIT(TriggerExit);
}

#undef OVYN_HOOK_BIT

/// Switches an object, or a component's object, that may be missing.
void SetActive(SceneObject* object, bool active);
void SetActive(const Component* component, bool active);

}  // namespace Ovyn
