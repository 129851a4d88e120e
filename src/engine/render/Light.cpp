#include "engine/render/Light.h"

#include "engine/render/Atmosphere.h"

namespace Ovyn {
namespace {

constexpr float kProjectorGain = 12;  // a projector's colour is given as what it adds at a distance

}  // namespace

void Light::Describe(Description<Light>& type) {
    OVYN_FIELDS(type, Kind, Color, Intensity, Range, SpotAngle, ShadowStrength, Mode, CullingMask);
}

Sun Light::CurrentSun() {
    Sun sun;
    for (const Light* light : AllEnabled()) {
        if (light->Kind != LightKind::Sun) continue;
        sun = {-light->Node().Forward(), AsLight(light->Color) * light->Intensity, Clamp01(light->ShadowStrength)};
    }
    return sun;
}

Lamp Light::AsLamp() const {
    const float cone = Kind == LightKind::Spot ? SpotAngle : 360;
    return {Node().Position(), Node().Forward(), AsLight(Color) * Intensity, Range, cone, CullingMask.Bits};
}

void Projector::Describe(Description<Projector>& type) {
    OVYN_FIELDS(type, Material, FieldOfView, FarClip, IgnoreLayers);
}

Lamp Projector::AsLamp() const {
    const Vec3 radiance = Material ? AsLight(Material->Color) * kProjectorGain : Vec3(0);
    return {Node().Position(), Node().Forward(), radiance, FarClip, FieldOfView, ~IgnoreLayers.Bits};
}

Color DaylightOn(const Vec3& normal) {
    const AtmosphereSettings air = Atmosphere::Current();
    const Sun sun = Light::CurrentSun();
    const Vec3 ambient = Lerp(AsLight(air.LightFromBelow), AsLight(air.LightFromAbove), normal.y / 2 + 0.5f);
    const Vec3 light = (ambient + sun.Radiance * Clamp01(Dot(normal, sun.Towards))) * air.Exposure;
    // Brightened a little, and never past white with its hue kept: writing must stay readable in the shade.
    const Vec3 tint = glm::sqrt(light) + 0.15f;
    return Color::FromVec4(Vec4(tint / std::max({tint.r, tint.g, tint.b, 1.0f}), 1));
}

}  // namespace Ovyn
