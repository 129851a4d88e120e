/*
 * Runs the newest registered handler when Escape is pressed or a back button is clicked. Both ways
 * end in `PerformBack`, which looks at the gate first, then at the stack, and turns to the last
 * handler only when the stack is empty. The handlers and the gate belong to the singleton, and the
 * static calls do nothing to them while there is none; the two flags are static and can be set
 * without it.
 */
#include "game/widgets/BackManager.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

namespace Ovyn {
namespace {

/// Takes a copy, since the callback may replace the one it was called through.
void Run(VoidCallback callback) {
    if (callback) callback();
}

}  // namespace

void BackManager::Describe(Description<BackManager>& type) {
    OVYN_STATE(type, LastBackCallEnabled, RemoveAllOnSceneLoad);
    type.Property("CanBack", &CanBack);
    type.Property("HandlerCount", &HandlerCount);
}

void BackManager::Init(VoidCallback lastBackCall, bool lastBackCallEnabled, bool removeAllOnSceneLoad) {
    LastBackCallEnabled = lastBackCallEnabled;
    RemoveAllOnSceneLoad = removeAllOnSceneLoad;
    const auto manager = Instance();
    if (!manager) return;
    manager->lastBackCall = std::move(lastBackCall);
    // Only a load that replaces the scenes drops handlers. An additive one leaves the open scenes,
    // and what they registered, in place. The flag is read at each load, so changing it later
    // still counts.
    Scenes::OnLoaded.Subscribe(*manager, [](Scene&, LoadMode mode) {
        const auto current = Instance();
        if (current && mode == LoadMode::Single && RemoveAllOnSceneLoad) current->RemoveSceneHandlers();
    });
}

void BackManager::SetLastBackCall(VoidCallback call) {
    if (const auto manager = Instance()) manager->lastBackCall = std::move(call);
}

void BackManager::RegisterBack(VoidCallback backCall) {
    if (const auto manager = Instance()) manager->backCalls.push_back({std::move(backCall)});
}

void BackManager::RegisterLastingBack(VoidCallback backCall) {
    if (const auto manager = Instance()) manager->backCalls.push_back({std::move(backCall), true});
}

void BackManager::RemoveBack() {
    // The count is also 0 without a manager, so this one check covers both the null instance and
    // popping an empty vector.
    if (HandlerCount() > 0) Instance()->backCalls.pop_back();
}

void BackManager::RemoveAll() {
    if (const auto manager = Instance()) manager->backCalls.clear();
}

void BackManager::RemoveSceneHandlers() {
    // The handlers that stay keep their order, so the newest of them is on top afterwards.
    std::erase_if(backCalls, [](const BackCall& handler) { return !handler.OutlivesSceneLoads; });
}

int BackManager::HandlerCount() {
    const auto manager = Instance();
    return manager ? static_cast<int>(manager->backCalls.size()) : 0;
}

// True means the action was taken, even if the last handler is empty and nothing ran. A closed
// gate answers false although its own callback has run.
bool BackManager::PerformBack() {
    const auto manager = Instance();
    if (!manager) return false;
    if (!manager->canBack) {
        Run(manager->canNotBackCall);
        return false;
    }
    if (manager->backCalls.empty()) {
        if (!LastBackCallEnabled) return false;
        // Not removed by running, unlike the handlers on the stack, so it answers every further
        // back action too.
        Run(manager->lastBackCall);
        return true;
    }
    // Popped first, so that a handler which opens something leaves that on top.
    VoidCallback top = std::move(manager->backCalls.back().Call);
    // Destroys the entry, which is why its callback was moved out first. The handler then runs
    // from a local and may push to the stack or clear it without destroying itself.
    manager->backCalls.pop_back();
    Run(std::move(top));
    return true;
}

void BackManager::SetCanBack(bool canBack, VoidCallback backCall) {
    const auto manager = Instance();
    if (!manager) return;
    // A flag and not a count: one opening undoes any number of closings. The callback is replaced
    // as well, so a call without one drops the earlier callback.
    manager->canBack = canBack;
    manager->canNotBackCall = std::move(backCall);
}

bool BackManager::CanBack() {
    const auto manager = Instance();
    return manager && manager->canBack;
}

void BackManager::OnFrame() {
    // A duplicate would act on the same shared stack, and one key press would pop two handlers.
    if (!IsDuplicate() && Input::WasPressed(Key::Escape)) PerformBack();
}

void BackButton::Describe(Description<BackButton>& type) {
    OVYN_FIELDS(type, ForceSingleClick);
}

void BackButton::OnCreate() {
    Button* button = Node().Get<Button>();
    if (!button) return Log::Info("[BackButton]: No button attached to this game object. ({})", Node().Path());
    button->OnClick.Subscribe(*this, &BackButton::OnClick);
}

void BackButton::OnClick() {
    if (ForceSingleClick && clicks != 0) return;
    // Counted before the action, so a click that comes in while the handler runs is already
    // refused. A back action that the gate refuses uses up the click too.
    ++clicks;
    BackManager::PerformBack();
}

}  // namespace Ovyn
