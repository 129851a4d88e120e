#pragma once

#include "bake/cars/Curve.h"

namespace Ovyn::Bake {

/// Wheel sizes as the garage counts them; the radius follows the wheel generator's formula.
struct WheelSize {
    float rimDiameter;  ///< m
    float radius;       ///< m
    float width;        ///< m

    static WheelSize Read(const Recipe& recipe);
};

/// Where the wheels stand.
struct Stance {
    WheelSize wheel;
    std::vector<float> axles;  ///< z, from the front
    float halfTrack;           ///< x of the wheel centres
    float travel;              ///< m of suspension

    static Stance Read(const Recipe& recipe);
};

/// One row of the wall that runs round the body below the belt line.
struct WallRow {
    float height;  ///< 0 at the sill, 1 at the belt
    float side;    ///< m that it lies inside the plan outline: on the flanks, at the nose and at the tail
    float nose;
    float tail;
};

/// How the plan outline is rounded at one end: a quarter of a superellipse.
struct EndRounding {
    float length;
    float squareness;  ///< 2 is an ellipse
};

/// The stations between which a window spans the roof's width.
struct GlassSpan {
    float foot;
    float head;
    float bow;  ///< m that the middle of its foot lies ahead of its corners
};

/// The lines that a body is lofted from. The curves run along z, from the tail to the nose.
struct BodyLines {
    Curve halfWidth;
    Curve sill;
    Curve belt;
    Curve top;  ///< the centre line: trunk, roof and hood
    std::vector<WallRow> wall;
    EndRounding nose;
    EndRounding tail;
    GlassSpan windscreen;
    GlassSpan rearWindow;
    float tumblehome;  ///< m inward for each metre that the side windows rise
    float roofCrown;   ///< m that the roof's middle stands above its edges
    float hoodRidge;   ///< m that the middle of the hood is raised
    float archRadius;
    float archSquareness;
    float archFlare;  ///< m that the wall swells round an arch
    Stance stance;

    static BodyLines Read(const Recipe& recipe);

    float Front() const { return top.End(); }
    float Rear() const { return top.Start(); }
    /// How far a point of the side view lies outside the nearest wheel arch.
    float OutsideArches(float z, float y) const;
};

}  // namespace Ovyn::Bake
