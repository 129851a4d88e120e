/*
 * Registers the interface's component types in one call, which `RegisterAllTypes` makes before the
 * world exists.
 */
#include "engine/ui/Types.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Group.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/WorldCanvas.h"

namespace Ovyn {

void RegisterUiTypes() {
    RegisterTypes<Canvas, WorldCanvas, Frame, Group, Mask, RowLayout, ColumnLayout, GridLayout, AspectFitter>();
    RegisterTypes<Image, Icon, Label, Gradient, Outline, Shadow>();
    RegisterTypes<Button, Toggle, ToggleGroup, Slider, Dropdown, TextInput, PointerEvents>();
    // `TouchSurface` is abstract and cannot be instantiated, so its two concrete kinds, the
    // joystick and the pad, stand here in its place.
    RegisterTypes<ScrollView, EndlessList, SnapView, Scrollbar, TouchButton, TouchJoystick, TouchPad>();
}

}  // namespace Ovyn
