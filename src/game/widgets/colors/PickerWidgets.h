#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "game/widgets/colors/BoxSlider.h"
#include "game/widgets/colors/HsvColorPicker.h"

// The satellites of an HsvColorPicker. Each works the control or graphic on its own object, and takes the nearest
// picker above it unless it is given one.
namespace Ovyn::External::ColorPickers {

class PickerWidget : public Component {
protected:
    /// Finds the picker and has `Refresh` run now and after each of its changes. False, and logged, without one.
    bool Attach(Ref<HsvColorPicker>& picker, std::string_view missing = "HsvColorPicker reference is missing.");
    virtual void Refresh() = 0;

    /// Off while the widget sets its own control, whose report would otherwise go back to the picker.
    bool listen = true;
};

/// One channel on a slider.
class ColorSlider : public PickerWidget {
public:
    Ref<HsvColorPicker> Hsvpicker;
    ColorValues Type = ColorValues::R;

    static void Describe(Description<ColorSlider>& type) { OVYN_FIELDS(type, Hsvpicker, Type); }

private:
    void OnCreate() override;
    void Refresh() override;

    Ref<Slider> slider;
};

/// Saturation across and value upward, over a picture of them at the present hue.
class SVBoxSlider : public PickerWidget {
public:
    Ref<HsvColorPicker> Picker;

    static void Describe(Description<SVBoxSlider>& type) { OVYN_FIELDS(type, Picker); }

private:
    void OnCreate() override;
    void Refresh() override;

    Ref<BoxSlider> slider;
    Ref<Image> image;
    float lastH = -1;
};

/// The colours that a channel's slider leads through.
class ColorSliderImage : public PickerWidget {
public:
    Ref<HsvColorPicker> Picker;
    ColorValues Type = ColorValues::R;
    SliderDirection Direction = SliderDirection::LeftToRight;

    static void Describe(Description<ColorSliderImage>& type) { OVYN_FIELDS(type, Picker, Type, Direction); }

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Refresh() override;
    Color ColorAt(float value) const;

    Ref<Image> image;
    SliderDirection shownDirection = SliderDirection::LeftToRight;
};

class HexColorField : public PickerWidget {
public:
    Ref<HsvColorPicker> Hsvpicker;
    bool DisplayAlpha = false;

    static void Describe(Description<HexColorField>& type) { OVYN_FIELDS(type, Hsvpicker, DisplayAlpha); }

private:
    void OnCreate() override;
    void Refresh() override;
    void TakeText(const std::string& text);

    Ref<TextInput> hexInputField;
};

/// One channel as a number between `MinValue` and `MaxValue`.
class ColorLabel : public PickerWidget {
public:
    Ref<HsvColorPicker> Picker;
    ColorValues Type = ColorValues::R;
    std::string Prefix = "R: ";
    float MinValue = 0;
    float MaxValue = 255;
    int Precision = 0;

    static void Describe(Description<ColorLabel>& type) {
        OVYN_FIELDS(type, Picker, Type, Prefix, MinValue, MaxValue, Precision);
    }

private:
    void OnCreate() override;
    void Refresh() override;

    Ref<Label> label;
};

class ColorImage : public PickerWidget {
public:
    Ref<HsvColorPicker> Picker;

    static void Describe(Description<ColorImage>& type) { OVYN_FIELDS(type, Picker); }

private:
    void OnCreate() override;
    void Refresh() override { image->Color = Picker->CurrentColor(); }

    Ref<Image> image;
};

/// Colours to come back to. Each preset is a button with an image; the inactive ones are free slots.
class ColorPresets : public PickerWidget {
public:
    Ref<HsvColorPicker> Picker;
    std::vector<Ref<Image>> Presets;
    Ref<Image> CreatePresetImage;

    static void Describe(Description<ColorPresets>& type);

    void CreatePresetButton();
    void PresetSelect(const Image& sender);

private:
    void OnCreate() override;
    void Refresh() override;
};

}  // namespace Ovyn::External::ColorPickers
