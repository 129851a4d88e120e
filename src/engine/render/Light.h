#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Enlisted.h"
#include "engine/scene/Layers.h"

namespace Ovyn {

enum class LightKind { Sun, Spot, Point };

/// A surface takes the light of four lamps at most: those per pixel first, then those per vertex, nearest first.
enum class LightMode { Auto, PerPixel, PerVertex };

/// Shines along its object's z axis. Only the sun throws shadows.
class Light : public Enlisted<Light> {
public:
    LightKind Kind = LightKind::Spot;
    Ovyn::Color Color = kWhite;
    float Intensity = 1;  ///< About 2 for the sun.
    float Range = 10;
    float SpotAngle = 30;  ///< Across the whole cone.
    float ShadowStrength = 1;
    LightMode Mode = LightMode::Auto;
    LayerMask CullingMask = LayerMask::All();

    static void Describe(Description<Light>& type);
    /// That of the sun which was enabled last; dark without one.
    static Sun CurrentSun();

    Lamp AsLamp() const;
};

/// Throws a soft pool of its material's colour along its object's z axis.
class Projector : public Enlisted<Projector> {
public:
    std::shared_ptr<Ovyn::Material> Material;
    float FieldOfView = 40;
    float FarClip = 10;
    LayerMask IgnoreLayers;

    static void Describe(Description<Projector>& type);

    Lamp AsLamp() const;
};

/// The colour that sun and sky give a white surface which faces that way: a tint for what no shader lights.
Color DaylightOn(const Vec3& normal);

}  // namespace Ovyn
