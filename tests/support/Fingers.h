#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Frame.h"

/// A player's hand for tests. Each gesture runs the frames that it takes.
namespace Ovyn::Fingers {

inline void RunFrame() {
    World::Current().RunFrame(1.0f / 60);
}

inline Vec2 CenterOf(SceneObject& widget) {
    return Frame::Of(widget).ScreenRect().Center();
}

inline void Press(Vec2 point, int finger = 0) {
    InputFeed::FingerDown(finger, point);
    RunFrame();
}

inline void Lift(int finger = 0) {
    InputFeed::FingerUp(finger);
    RunFrame();
}

inline void Tap(SceneObject& widget) {
    Press(CenterOf(widget));
    Lift();
}

/// Leaves the finger down.
inline void Slide(Vec2 from, Vec2 offset, int frames = 10) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(0, from + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrame();
    }
}

inline void Type(const std::string& text) {
    InputFeed::Text(text);
    RunFrame();
}

/// Holds the keys down together, in that order.
inline void Strike(std::initializer_list<Key> keys) {
    for (const Key key : keys) InputFeed::KeyDown(key);
    for (const Key key : keys) InputFeed::KeyUp(key);
    RunFrame();
}

}  // namespace Ovyn::Fingers
