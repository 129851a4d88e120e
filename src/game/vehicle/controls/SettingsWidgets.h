#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Ovyn {

class Label;
class Slider;

/// Shows a slider's value with one decimal.
class TolvexCarUISliderTextReader : public Component {
public:
    /// The nearest on or above the object unless it is set.
    Ref<Slider> slider;
    /// The first on or below the object unless it is set.
    Ref<Label> text;

    static void Describe(Description<TolvexCarUISliderTextReader>& type) { OVYN_FIELDS(type, slider, text); }

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// A colour mixed from three sliders.
class TolvexCarColorPickerBySliders : public Component {
public:
    Color color;
    Ref<Slider> redSlider, greenSlider, blueSlider;

    static void Describe(Description<TolvexCarColorPickerBySliders>& type);

private:
    void OnFrame() override;
};

/// Starts the drop-down on its object at the value of a setting. It writes nothing back.
class TolvexCarUseless : public Component {
public:
    enum class Useless { MainController, MobileControllers, Behavior, Graphics };

    Useless useless = Useless::MainController;

    static void Describe(Description<TolvexCarUseless>& type) { OVYN_FIELDS(type, useless); }

private:
    void OnCreate() override;
    int SettingIndex() const;
};

}  // namespace Ovyn
