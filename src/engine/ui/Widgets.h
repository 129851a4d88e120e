#pragma once

#include <vector>

#include "engine/ui/Frame.h"
#include "engine/ui/Painter.h"

namespace Ovyn {

/// An active object of a canvas, with what it inherits from those above it.
struct Widget {
    Ovyn::Frame* Frame = nullptr;
    PaintState Paint;
    int Order = 0;              ///< Of its canvas.
    std::size_t Sequence = 0;   ///< Its place in the hierarchy.
    bool BlocksPointer = true;  ///< No group lets fingers through it.
};

/// The widgets of all screen canvases, in the order they are drawn.
std::vector<Widget> ScreenWidgets();
/// The widgets on and below an object, in its own space and in the order they are drawn.
std::vector<Widget> WidgetsUnder(SceneObject& root);

/// The topmost object that stops a finger at a screen point; none where the point lies open.
SceneObject* WidgetAt(Vec2 point);

}  // namespace Ovyn
