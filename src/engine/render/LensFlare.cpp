/*
 * Draws the glare as one additive quad turned like the camera, sized anew at each Submit from the
 * eye's distance and faded in from the moment OnEnable records.
 */
#include "engine/render/LensFlare.h"

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace Ovyn {
namespace {

constexpr float kLift = 0.45f;        // metres towards the eye, so that the lamp's own housing does not cut the glare
constexpr float kLargestSize = 2.5f;  // metres
constexpr int kOverOtherEffects = 3;

}  // namespace

void LensFlare::Describe(Description<LensFlare>& type) {
    type.Base<Renderer>();
    OVYN_FIELDS(type, Flare, Color, Brightness, FadeSpeed, Size);
}

void LensFlare::OnEnable() {
    Renderer::OnEnable();
    enabledAt = Time::Now();
}

Bounds LensFlare::WorldBounds() const {
    // Empty bounds make the gathering pass over a flare that has no texture or is practically
    // dark.
    return Flare && Brightness > 0.001f ? Bounds::Around(Node().Position(), Vec3(1)) : Bounds();
}

void LensFlare::Submit(const View& view, DrawList& list) {
    const Vec3 toEye = view.Eye - Node().Position();
    // At brightness 1 and 4 m this gives 1.4 m. From about 7.1 m the cap holds, and the glare
    // shrinks on the screen with distance.
    const float size = std::min(Size * Brightness * Length(toEye), kLargestSize);
    const float shown = Clamp01((Time::Now() - enabledAt) * FadeSpeed);
    batch.Clear();
    batch.AddRect({.Texture = Flare, .Additive = true}, {-0.5f, -0.5f, 1, 1},
                  Color.WithAlpha(Clamp01(Color.a) * shown));
    const Vec3 place = Node().Position() + Normalized(toEye) * kLift;
    list.Flats.push_back({&batch, Compose(place, view.Rotation, Vec3(size)), WorldBounds(), kWhite, kOverOtherEffects});
}

}  // namespace Ovyn
