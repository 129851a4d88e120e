#pragma once

#include "engine/core/Event.h"

namespace Ovyn {

class Control;
class SceneObject;

/// What all canvases share.
namespace Interface {

/// The reading direction, which frames, layouts, labels and icons follow when they are set to `Mirror`.
bool IsRightToLeft();
void SetRightToLeft(bool rightToLeft);

/// Lays every screen canvas out now, as happens anyway before each frame is drawn.
void UpdateLayout();

/// The text input that is typed into, or the drop-down that is open.
Control* Focused();
void SetFocus(Control* control);
/// The object of the control under the mouse.
SceneObject* Hovered();

/// Raised when a tap works a button, a toggle or a drop-down.
Event<>& OnTap();

}  // namespace Interface
}  // namespace Ovyn
