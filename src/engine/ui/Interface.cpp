/*
 * Holds the reading direction and the focused control for the whole program, and passes layout and
 * hover requests on to the canvases and the interface system.
 */
#include "engine/ui/Interface.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/InterfaceSystem.h"

namespace Ovyn::Interface {
namespace {

bool readsFromRight = false;
Ref<Control> focused;

}  // namespace

bool IsRightToLeft() {
    return readsFromRight;
}

void SetRightToLeft(bool rightToLeft) {
    readsFromRight = rightToLeft;
}

void UpdateLayout() {
    for (Canvas* canvas : Canvas::Roots()) canvas->UpdateLayout();
}

Control* Focused() {
    return focused;
}

void SetFocus(Control* control) {
    // Focus changes hands before the old control hears of it, so `OnFocusLost` already sees the
    // new one.
    Control* previous = std::exchange(focused, control);
    if (previous && previous != control) Guarded(previous, [&] { previous->OnFocusLost(); });
}

SceneObject* Hovered() {
    const auto* system = World::Current().FindSystem<InterfaceSystem>();
    return system ? system->Hovered() : nullptr;
}

Event<>& OnTap() {
    // Created on first use, so subscribing does not depend on the order in which globals are
    // initialized.
    static Event<> event;
    return event;
}

}  // namespace Ovyn::Interface
