#pragma once

#include "engine/render/FlatBatch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"

namespace Ovyn {

/// Darkens the ground under a car, where the sky's light does not reach. Without it a car in a low sun seems to hover.
class GroundShade : public Renderer {
public:
    /// A mesh as long and as wide as the car, in the car's own space.
    Ref<MeshRenderer> Outline;
    LayerMask Ground;
    float Darkness = 0.7f;

    static void Describe(Description<GroundShade>& type);

    Bounds WorldBounds() const override { return Outline ? Outline->WorldBounds() : Bounds(); }
    void Submit(const View& view, DrawList& list) override;

private:
    FlatBatch batch;
};

}  // namespace Ovyn
