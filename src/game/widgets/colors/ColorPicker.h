#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Ovyn::External::ColorPickers {

using ColorChangedEvent = Event<Color>;

/// What the garage screens need of a colour picker, whichever kind it is.
class ColorPicker : public Component {
public:
    ColorChangedEvent OnValueChanged;

    static void Describe(Description<ColorPicker>& type) { type.Method("SetColor", &ColorPicker::SetColor); }

    virtual void SetColor(const Color& /*color*/) {}
    virtual void Init() = 0;
};

}  // namespace Ovyn::External::ColorPickers
