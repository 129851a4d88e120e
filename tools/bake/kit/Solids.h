#pragma once

#include "bake/kit/Shape.h"

/// Basic shapes, white, with normals.
namespace Ovyn::Bake {

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

/// Centred on the origin.
Shape Box(Vec3 size);
/// Centred on the origin, with `steps` facets round each edge.
Shape RoundedBox(Vec3 size, float radius, int steps = 1);
Shape Ellipsoid(Vec3 radii, int segments = 12);
/// Stands on the origin, closed at both ends.
Shape Cylinder(float radius, float height, int segments = 12);
/// Lies round the y axis.
Shape Torus(float radius, float thickness, int segments = 20, int sides = 6);

/// Turns (radius, height) points round the y axis. The faces point outward where the profile climbs.
Shape Lathe(const Outline& profile, int segments, float creaseDegrees = 40);

/// A sheet of `columns` × `rows` cells through `place(uv)`, which is seen from the front with u to the right and v up.
Shape Sheet(int columns, int rows, const std::function<Vec3(Vec2 uv)>& place, float creaseDegrees = 60);

struct LoftOptions {
    bool closed = true;   ///< each section is a loop
    bool capped = false;  ///< closes the first and last section, which must be convex
    float creaseDegrees = 40;
};

/// Skins sections of equal length, which from the front follow each other upward and run to the right.
Shape Loft(const std::vector<Path>& sections, const LoftOptions& options = {});

/// A round, capped pipe along a path; the radius goes evenly from the first value to the last.
Shape Tube(const Path& path, float firstRadius, float lastRadius, int sides = 8);

/// An (x, y) outline of either winding, concave or not, as a flat face that looks toward -z.
Shape Polygon(const Outline& outline);
/// The same outline as a solid, `depth` thick and centred on z = 0.
Shape Prism(Outline outline, float depth, float creaseDegrees = 40);

/// Twice the area; positive when the outline runs counter-clockwise.
float SignedArea(const Outline& outline);

}  // namespace Ovyn::Bake
