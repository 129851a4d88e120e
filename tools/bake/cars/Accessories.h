#pragma once

#include "bake/cars/BodyLines.h"
#include "bake/cars/Bodywork.h"
#include "bake/kit/RayCaster.h"

namespace Ovyn::Bake {

/// Fixes the small parts that every car has to its finished skin, and marks the anchors that go with them.
class Accessories {
public:
    Accessories(const Recipe& recipe, const BodyLines& lines, Bodywork& bodywork, ModelNode& car);

    void AddMirrors();
    void AddHandles();
    void AddExhausts();
    void AddPlates();
    /// Camera mounts, glass labels, the hitch and the like.
    void MarkDriverAnchors();

private:
    /// Where a ray from outside meets the car; a miss is the fault of `blamed`.
    RayHit Probe(Vec3 through, Vec3 direction, const Recipe& blamed) const;
    void AddPlate(const std::string& anchor, const Recipe& height, float outward);
    void MarkGlassLabel(const std::string& anchor, const GlassSpan& span, float outward);

    Recipe recipe;
    const BodyLines& lines;
    Bodywork& bodywork;
    ModelNode& car;
    RayCaster skin;
};

}  // namespace Ovyn::Bake
