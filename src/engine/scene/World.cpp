/*
 * Drives the game frame by frame, calling systems and components in a fixed order on a shared
 * clock that AdvanceClock moves first. A component passes through Enlist twice: onto the list of
 * those waiting for OnStart, then, once StartComponents has marked it started, onto a list for
 * each per-frame hook it overrides, which CallHook walks. Destroyed objects and end-of-frame
 * actions collect until FinishDestruction, which ends the frame and is also part of shutdown.
 */
#include "engine/scene/World.h"

#include "engine/core/Assets.h"
#include "engine/scene/Documents.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"

namespace Ovyn {
namespace {

World* current = nullptr;

}  // namespace

World::World() {
    // Thrown before the assignment, so a failed second construction leaves `current` on the first
    // world.
    if (current) throw std::logic_error("There is a world already.");
    current = this;
    Time::Detail::clock = {};
}

World::~World() {
    isEnding = true;
    CallCreated([](Component& component) { component.OnQuit(); });
    Scenes::Detail::UnloadAll();
    Detail::StopAllFlows();
    Tween::StopEverything();
    FinishDestruction();
    Assets::ReleaseAll();
    Documents::ClearCache();
    // Each system leaves the list before its destructor runs, so FindSystem cannot return a
    // half-destroyed one. `current` is still set for those destructors.
    while (!systems.empty()) {
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
    }
    MainThread::Clear();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world.");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::RunFrame(float seconds) {
    AdvanceClock(seconds);
    Scenes::Detail::AdvanceLoads();
    CallSystems(&System::BeginFrame);
    MainThread::Drain();
    RunPhysicsSteps();
    CallHook(Hook::Frame, &Component::OnFrame);
    Detail::ResumeFlows(Detail::WaitPoint::Frame);
    Tween::AdvanceAll();
    CallSystems(&System::Animate);
    CallHook(Hook::LateFrame, &Component::OnLateFrame);
    CallSystems(&System::Layout);
    CallSystems(&System::Render);
    Detail::ResumeFlows(Detail::WaitPoint::EndOfFrame);
    FinishDestruction();
}

void World::NotifyPause(bool paused) {
    CallCreated([=](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    CallCreated([=](Component& component) { component.OnFocus(focused); });
}

void World::AtEndOfFrame(const Object& owner, std::function<void()> action) {
    endOfFrame.emplace_back(owner.Id(), std::move(action));
}

void World::Enlist(Component& component) {
    if (!component.wasStarted) return unstarted.push_back(component);
    for (int hook = 0; hook < kFrameHooks; ++hook) {
        // One bit per hook keeps a component from being listed, and so called, twice: hook 2 has
        // the bit value 4.
        if (!component.Overrides(static_cast<Hook>(hook)) || (component.listedHooks >> hook & 1) != 0) continue;
        component.listedHooks |= 1u << hook;
        hooked[hook].emplace_back(component);
    }
}

void World::Bury(std::unique_ptr<Object> object) {
    buried.push_back(std::move(object));
}

void World::AdvanceClock(float seconds) {
    Time::Clock& clock = Time::Detail::clock;
    // Time beyond kLongestFrame is dropped, so a long stall is not made up by a burst of physics
    // steps. With a Scale of 0, Now and physics stand still while UnscaledNow goes on.
    clock.UnscaledDelta = std::min(seconds, Time::kLongestFrame);
    clock.Delta = clock.UnscaledDelta * clock.Scale;
    clock.UnscaledNow += clock.UnscaledDelta;
    clock.Now += clock.Delta;
    ++clock.Frame;
}

void World::StartComponents() {
    // OnStart may enlist more components, so the size is read anew on each pass. One that is off
    // is dropped by the clear below and needs another Enlist to start.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (!component || !component->isOn || component->wasStarted) continue;
        // Set before Enlist, which would otherwise put the component back on `unstarted`.
        component->wasStarted = true;
        Enlist(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
    unstarted.clear();
}

void World::RunPhysicsSteps() {
    Time::Clock& clock = Time::Detail::clock;
    StartComponents();
    // With a step of 0.02 and PhysicsNow 0.05 behind Now, two steps run and 0.01 is left for later
    // frames.
    while (clock.PhysicsNow + Time::kPhysicsStep <= clock.Now) {
        clock.PhysicsNow += Time::kPhysicsStep;
        clock.InPhysicsStep = true;
        CallSystems(&System::BeforePhysicsStep);
        CallHook(Hook::PhysicsStep, &Component::OnPhysicsStep);
        CallSystems(&System::PhysicsStep);
        Detail::ResumeFlows(Detail::WaitPoint::PhysicsStep);
        clock.InPhysicsStep = false;
    }
    CallSystems(&System::EndPhysics);
}

void World::CallHook(Hook hook, void (Component::*method)()) {
    StartComponents();
    std::vector<Ref<Component>>& components = hooked[static_cast<int>(hook)];
    // The count is fixed first, so components listed during these calls wait for the next pass.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component && component->isOn) Guarded(component, [&] { (component->*method)(); });
    }
    if (std::exchange(sweptAt[static_cast<int>(hook)], turnedOff) == turnedOff) return;
    std::erase_if(components, [hook](Component* component) {
        // Without its bit cleared, a component turned on again could not get back into the list.
        if (component && !component->isOn) component->listedHooks &= ~(1u << static_cast<int>(hook));
        return !component || !component->isOn;
    });
}

void World::CallSystems(void (System::*method)()) {
    for (size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, [&] { (*systems[i].*method)(); });
}

void World::CallCreated(const std::function<void(Component&)>& call) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->wasCreated && component->IsAlive()) Guarded(component, [&] { call(*component); });
    }
}

void World::FinishDestruction() {
    // Actions may queue further actions; these land in the emptied member and run in another round
    // of this loop.
    while (!endOfFrame.empty()) {
        for (const auto& [owner, action] : std::exchange(endOfFrame, {})) {
            if (owner.Find()) Guarded(owner.Find(), action);
        }
    }
    // A flow's locals may point into its owner, so the flows go first.
    Detail::SweepFlows();
    while (!buried.empty()) std::exchange(buried, {}).clear();
}

}  // namespace Ovyn
