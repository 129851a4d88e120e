#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Ovyn {

struct Brush;

/// Which part of an image `FillAmount` shows.
enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A picture, or without one a plain shape, with rounded corners and a border. A sprite that has a border is sliced.
class Image : public Graphic {
public:
    std::shared_ptr<Ovyn::Sprite> Sprite;
    bool KeepAspect = false;
    /// Cover the frame without stretching, by leaving out the sides or the top and bottom of the picture.
    bool Crop = false;
    /// Of the corners; half the size or more makes a circle or a pill.
    float Radius = 0;
    /// A line inside the edge. With a radial fill, the thickness of the ring that is drawn in place of a disc.
    float BorderWidth = 0;
    Ovyn::Color BorderColor = kWhite;
    FillMethod Fill = FillMethod::None;
    float FillAmount = 1;
    /// A full radial fill starts this many degrees clockwise from the top and sweeps that many, clockwise if positive.
    float FillStart = 0;
    float FillSweep = 360;

    Image() { BlocksPointer = true; }
    static void Describe(Description<Image>& type);
    void Paint(Painter& painter, const Rect& rect) const override;

private:
    Rect Shape(const Rect& rect) const;
    Rect FilledPart(const Rect& shape) const;
    Brush MakeBrush(const Rect& shape) const;
    void PaintSlices(Painter& painter, const Rect& shape, const Brush& brush) const;
};

}  // namespace Ovyn
