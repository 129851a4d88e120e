#pragma once

#include <map>

#include "engine/ui/Pointer.h"

namespace Ovyn {

/// Turns the frame's finger events into calls of press and drag listeners.
class PointerRouter {
public:
    void Update();
    /// The object that would take a press of the mouse where it is now.
    SceneObject* Hovered() const { return hovered; }

    /// The object that takes a press on `hit`; none if no listener is on or above it.
    static SceneObject* PressTarget(SceneObject* hit);

private:
    struct Touch {
        PointerEvent event;
        Ref<SceneObject> hit;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
    };

    void Press(int finger, Vec2 position);
    void Move(Touch& touch, Vec2 position);
    void BeginDragIfDue(Touch& touch);
    void Lift(const Touch& touch);
    void FollowMouse();

    std::map<int, Touch> touches;
    Ref<SceneObject> hovered;
};

}  // namespace Ovyn
