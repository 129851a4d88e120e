#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "game/widgets/colors/ColorPicker.h"

namespace Ovyn::External::ColorPickers {

/// The picture of a colour wheel: the hue ring, and inside it the box that takes `Hue` toward white and black.
class ColorWheelImage : public Graphic {
public:
    Ovyn::Color Hue{1, 0, 0};

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    void OnCreate() override;

    std::shared_ptr<Sprite> hues;
};

/// A hue ring around a box of whiteness and blackness. `SetColor` is silent: only a drag reports.
class ColorWheelControl : public ColorPicker {
public:
    Color CurrentColor;
    Ref<SceneObject> OutSelector;
    Ref<SceneObject> InSelector;

    static void Describe(Description<ColorWheelControl>& type);

    void SetColor(const Color& color) override;
    void Init() override;
    /// For the pointer-down event of the object: decides which part the finger drags.
    void OnClick();

private:
    void OnEnable() override { Init(); }
    void OnStart() override { Init(); }
    void OnFrame() override;
    void OnDisable() override { dragOuter = dragInner = false; }

    /// From the finger to the centre, in pixels.
    Vec2 TouchToCenter() const;
    void ReportColor();
    void ShowState();

    Ref<ColorWheelImage> imageComponent;
    float outer = 0;  ///< The hue, in radians clockwise from the top.
    Vec2 inner;       ///< Whiteness and blackness.
    bool dragOuter = false;
    bool dragInner = false;
    float halfSize = 0;
    float halfSizeScaled = 0;
    std::string currentColorHex = "FFFFFFFF";
    bool isInitialized = false;
};

}  // namespace Ovyn::External::ColorPickers
