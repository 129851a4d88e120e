#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Pointer.h"

namespace Ovyn {

/// Offers what fingers do on its object as events. Content binds "OnDown" and "OnUp".
class PointerEvents : public Component, public PressListener, public DragListener {
public:
    Event<const PointerEvent&> OnDown;
    Event<const PointerEvent&> OnUp;
    Event<const PointerEvent&> OnDragged;
    /// Ends every press, whether or not the finger moved.
    Event<const PointerEvent&> OnDragEnded;

    static void Describe(Description<PointerEvents>& type) {
        type.Field("OnDown", &PointerEvents::downBindings);
        type.Field("OnUp", &PointerEvents::upBindings);
    }

    void OnPointerDown(const PointerEvent& event) override {
        InvokeAll(downBindings);
        OnDown.Raise(event);
    }

    void OnPointerUp(const PointerEvent& event) override {
        InvokeAll(upBindings);
        OnUp.Raise(event);
    }

    void OnDrag(const PointerEvent& event) override { OnDragged.Raise(event); }
    void OnDragEnd(const PointerEvent& event) override { OnDragEnded.Raise(event); }

private:
    std::vector<Binding> downBindings;
    std::vector<Binding> upBindings;
};

}  // namespace Ovyn
