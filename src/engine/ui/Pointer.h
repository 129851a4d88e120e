#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

/// One finger, in pixels from the bottom left.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position;
    Vec2 Delta;  ///< Since the last event.
    Vec2 PressPosition;
};

/// For a component that wants the presses on its object's frame, and on graphics below it. Only the nearest object
/// with a listener hears of a press, through each of its listeners.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag of an object further up takes the finger away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger was lifted over the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

/// For a component that wants drags. On the object that took the press a drag begins at once; further up, once the
/// finger has travelled a little in a direction that the listener takes.
class DragListener {
public:
    virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

}  // namespace Ovyn
