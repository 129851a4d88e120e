/*
 * Answers casts by asking the current simulation, with a filter built from the layers and the
 * trigger choice. A line cast becomes a ray cast, and a ray cast is a sphere cast of radius 0, so
 * these share one path. Without a simulation each cast returns no hit. Both functions that reach
 * the simulation call `CatchUp` before they cast.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/bullet/Simulation.h"

namespace Ovyn::Physics {
namespace {

Simulation::Filter Admitting(LayerMask layers, Triggers triggers) {
    // Captures by value, so the filter stays valid after this function has returned.
    return [=](const ColliderProxy& collider) {
        return layers.Has(collider.Source.Node().Layer) && (triggers == Triggers::Hit || !collider.IsTrigger());
    };
}

}  // namespace

LayerMask DefaultCastLayers() {
    return ~LayerMask::Of({"Ignore Raycast"});
}

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers,
                                  Triggers triggers) {
    return SphereCast(origin, 0, direction, maxDistance, layers, triggers);
}

std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers, Triggers triggers) {
    // The direction goes in unscaled, since `SphereCast` normalizes it, and the length becomes the
    // reach: from (0, 0, 0) to (0, 0, 5) casts along (0, 0, 1) for 5 m.
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                     LayerMask layers, Triggers triggers) {
    Simulation* simulation = Simulation::Current();
    if (!simulation) return std::nullopt;

    simulation->CatchUp();
    return simulation->Cast({origin, Normalized(direction)}, maxDistance, radius, Admitting(layers, triggers));
}

std::optional<RaycastHit> RaycastPast(const SceneObject& own, const Vec3& origin, const Vec3& direction,
                                      float maxDistance, LayerMask layers, Triggers triggers) {
    Simulation* simulation = Simulation::Current();
    if (!simulation) return std::nullopt;

    simulation->CatchUp();
    const Simulation::Filter admits = Admitting(layers, triggers);
    // Own colliders are refused during the cast, not after it: dropping a finished hit would lose
    // whatever lies behind them.
    return simulation->Cast({origin, Normalized(direction)}, maxDistance, 0, [&](const ColliderProxy& collider) {
        return admits(collider) && !collider.Source.Node().IsUnder(own);
    });
}

}  // namespace Ovyn::Physics
