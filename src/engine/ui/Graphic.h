#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Frame.h"

namespace Ovyn {

class Painter;
class Texture;
struct Glyph;

/// Something drawn in its object's frame. Parents are drawn before their children, and those in order.
class Graphic : public Component {
public:
    Ovyn::Color Color = kWhite;
    /// Whether a finger stops here, and goes to the nearest listener on or above the object.
    bool BlocksPointer = false;

    static void Describe(Description<Graphic>& type) { OVYN_FIELDS(type, Color, BlocksPointer); }
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
    /// What it paints with, so that it can be made ready before it is shown.
    virtual void ListGlyphs(std::vector<const Glyph*>& /*glyphs*/) const {}
};

/// Shades the image on its object: its colour times `Start` at the top (or left), times `End` at the other side.
class Gradient : public Component {
public:
    Color Start = kWhite;
    Color End = kBlack;
    bool Horizontal = false;

    static void Describe(Description<Gradient>& type) { OVYN_FIELDS(type, Start, End, Horizontal); }
};

/// A line around the image or the letters on its object, outside their shape.
class Outline : public Component {
public:
    Ovyn::Color Color = kBlack;
    float Width = 3;

    static void Describe(Description<Outline>& type) { OVYN_FIELDS(type, Color, Width); }
};

/// A shadow or a glow behind the image, icon or letters on its object. Only an image's is soft.
class Shadow : public Component {
public:
    Ovyn::Color Color{0, 0, 0, 0.5f};
    Vec2 Offset{0, -3};
    float Softness = 16;

    static void Describe(Description<Shadow>& type) { OVYN_FIELDS(type, Color, Offset, Softness); }
};

}  // namespace Ovyn
