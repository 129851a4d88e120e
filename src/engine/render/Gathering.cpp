/*
 * Turns a camera and the enabled scene components into a Shot, the complete input for painting one
 * picture. GatherShot first fills in the view, atmosphere and sun, because the later steps read
 * them from the shot: the shadow box needs the sun, and both the lamp and the renderer passes need
 * the view. Lamps come out ranked by importance. Renderers then submit themselves to up to three
 * lists: one for a first-time rehearsal, one for what is visible and one for what casts shadows.
 */
#include "engine/render/Gathering.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace Ovyn {
namespace {

constexpr float kSmallestSeen = 0.004f;    // size over distance: about two pixels of 720
constexpr float kSmallestCaster = 0.035f;  // the shadow of anything smaller is lost in the map's texels
constexpr float kFarthestLamp = 45;        // metres from the eye; by day, one further off lights nothing one would see

std::vector<Lamp> GatherLamps(const View& view, const Frustum& frustum) {
    std::vector<std::pair<float, Lamp>> ranked;
    const auto offer = [&](const Lamp& lamp, bool isMinor) {
        const float distance = Distance(lamp.Position, view.Eye);
        if (lamp.Range <= 0 || lamp.Layers == 0 || lamp.Radiance == Vec3(0) || distance > kFarthestLamp) return;
        if (!frustum.Touches(Bounds::Around(lamp.Position, Vec3(2 * lamp.Range)))) return;
        // Adding the limit puts a per-vertex lamp behind the others: one 10 m away ranks as 55,
        // while no other lamp ranks above 45.
        Lamp& kept = ranked.emplace_back(distance + (isMinor ? kFarthestLamp : 0), lamp).second;
        // Light fades out towards the limit instead of popping: at 38.25 m, halfway between 31.5
        // and 45, half the radiance is left.
        kept.Radiance *= InverseLerp(kFarthestLamp, 0.7f * kFarthestLamp, distance);
    };
    for (const Light* light : Light::AllEnabled()) {
        if (light->Kind != LightKind::Sun && light->Intensity > 0)
            offer(light->AsLamp(), light->Mode == LightMode::PerVertex);
    }
    for (const Projector* projector : Projector::AllEnabled()) offer(projector->AsLamp(), false);

    // Only the rank is compared, so Lamp needs no ordering of its own.
    std::ranges::sort(ranked, {}, &std::pair<float, Lamp>::first);
    std::vector<Lamp> lamps;
    lamps.reserve(ranked.size());
    for (const auto& [rank, lamp] : ranked) lamps.push_back(lamp);
    return lamps;
}

// Stretches the box to take in its reflection in the plane y = 0: a box from 1 to 3 has its image
// from -3 to -1, so its bottom moves to -3. Without this, a thing above the picture would lose its
// visible reflection.
Bounds WithImageInFloor(Bounds box) {
    box.Min.y = std::min(box.Min.y, -box.Max.y);
    return box;
}

void GatherRenderers(Shot& shot, const Frustum& frustum, LayerMask layers) {
    // Without shadows this stays a default frustum, which is not consulted because `casts` is then
    // false.
    const Frustum casters = shot.Shadows ? shot.Shadows->Casters(shot.View.Eye) : Frustum();
    // Walks a copy, so that a renderer enabled or disabled during a Submit does not disturb the
    // loop.
    for (Renderer* renderer : std::vector(Renderer::AllEnabled())) {
        if (!layers.Has(renderer->Node().Layer)) continue;
        const Bounds box = renderer->WorldBounds();
        if (box.IsEmpty()) continue;
        // Seen or not: a map's uploads and shaders are then made behind its loading screen, not in a drift.
        if (renderer->TakeFirstTurn() && renderer->IsSolid()) renderer->Submit(shot.View, shot.Rehearsed);

        const float distance = shot.View.ApparentDistance(box);
        const float size = Length(box.Size());
        // At 100 m, anything smaller than 0.4 m is skipped, and its shadow with it. A DrawDistance
        // of 0 sets no limit.
        if (size < distance * kSmallestSeen || (renderer->DrawDistance > 0 && distance > renderer->DrawDistance))
            continue;

        if (frustum.Touches(shot.Atmosphere.MirrorFloor ? WithImageInFloor(box) : box)) {
            renderer->Submit(shot.View, shot.Visible);
        }
        const bool casts = shot.Shadows && renderer->CastShadows && renderer->IsSolid();
        // Tested apart from visibility, since something outside the picture can still throw a
        // shadow into it. At 100 m a caster must measure 3.5 m.
        if (casts && size >= distance * kSmallestCaster && casters.Touches(box)) {
            renderer->Submit(shot.View, shot.ShadowCasters);
        }
    }
}

}  // namespace

Shot GatherShot(const Camera& camera, float aspect, bool withShadows) {
    Shot shot{.View = camera.ViewFor(aspect),
              .Viewport = camera.Viewport,
              .Background = camera.Background,
              .Atmosphere = Atmosphere::Current(),
              .Sun = Light::CurrentSun(),
              .Seconds = Time::Now()};
    if (withShadows && shot.Sun.ShadowStrength > 0 && shot.Atmosphere.ShadowDistance > 0) {
        shot.Shadows = ShadowBox::Ahead(shot.View, shot.Sun.Towards, shot.Atmosphere.ShadowDistance);
    }
    const Frustum frustum = Frustum::Of(shot.View.WorldToClip());
    shot.Lamps = GatherLamps(shot.View, frustum);
    GatherRenderers(shot, frustum, camera.CullingMask);
    // The list keeps only the batch's address, so the batch must outlive the painting of the shot.
    if (DebugLines::IsShown) shot.Visible.Flats.push_back({.Batch = &DebugLines::Ribbons(shot.View)});
    return shot;
}

}  // namespace Ovyn
