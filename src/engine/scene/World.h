#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Ovyn {

/// One of the engine's systems, or a service, as the frame loop sees it. The calls are listed in frame order.
class System {
public:
    virtual ~System() = default;

    /// Input and pointer events; service messages.
    virtual void BeginFrame() {}
    virtual void BeforePhysicsStep() {}
    /// After the components' OnPhysicsStep.
    virtual void PhysicsStep() {}
    /// After this frame's physics steps, if any: where bodies are interpolated.
    virtual void EndPhysics() {}
    /// After OnFrame, routines and tweens.
    virtual void Animate() {}
    /// After OnLateFrame.
    virtual void Layout() {}
    virtual void Render() {}
};

/// The frame loop with its scenes and systems. There is one at a time; systems outlive every object and asset.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Systems are called in the order they were added, and end in the opposite one.
    template <class T, class... Arguments>
    T& AddSystem(Arguments&&... arguments) {
        auto system = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        return static_cast<T&>(*systems.emplace_back(std::move(system)));
    }

    template <class T>
    T* FindSystem() const {
        for (const auto& system : systems) {
            if (T* match = dynamic_cast<T*>(system.get())) return match;
        }
        return nullptr;
    }

    void RunFrame(float seconds);

    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }
    /// True while the world ends: from the first OnQuit on.
    bool IsEnding() const { return isEnding; }
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    /// Runs the action in this frame's last step, destruction, unless its owner is gone by then.
    void AtEndOfFrame(const Object& owner, std::function<void()> action);

private:
    friend class Component;
    friend class SceneObject;

    static constexpr int kFrameHooks = static_cast<int>(Hook::LateFrame) + 1;

    void Enlist(Component& component);
    /// Keeps a destroyed object's memory to the end of the frame, as its code may still be running.
    void Bury(std::unique_ptr<Object> object);

    void AdvanceClock(float seconds);
    void StartComponents();
    void RunPhysicsSteps();
    void CallHook(Hook hook, void (Component::*method)());
    void CallSystems(void (System::*method)());
    void CallCreated(const std::function<void(Component&)>& call);
    void FinishDestruction();

    std::vector<std::unique_ptr<System>> systems;
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, kFrameHooks> hooked;
    /// How many components have been turned off, in any world, and that count when each list of `hooked` was last
    /// swept. A component leaves a list only once it is off, as each is before it is destroyed: while none has been
    /// turned off since, a sweep would find nothing to take away.
    static inline unsigned turnedOff = 0;
    std::array<unsigned, kFrameHooks> sweptAt{};
    std::vector<std::pair<ObjectId, std::function<void()>>> endOfFrame;
    std::vector<std::unique_ptr<Object>> buried;
    bool isQuitRequested = false;
    bool isEnding = false;
};

}  // namespace Ovyn
