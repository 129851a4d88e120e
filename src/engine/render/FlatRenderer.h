#pragma once

#include <functional>

#include "engine/render/FlatBatch.h"
#include "engine/render/Renderer.h"

namespace Ovyn {

/// Draws a flat batch in the world, in its object's space: a canvas on a plate or on glass. It is read looking along z.
class FlatRenderer : public Renderer {
public:
    /// Asked for the triangles, on an empty batch, whenever a camera sees `LocalBounds`.
    std::function<void(FlatBatch&)> Fill;
    Bounds LocalBounds;
    bool Lit = true;  ///< Darkens as a whole when it faces away from the sun.
    int Order = 1;    ///< As a material's: after the glass that it lies on.

    static void Describe(Description<FlatRenderer>& type);

    Bounds WorldBounds() const override { return LocalBounds.Transformed(Node().LocalToWorld()); }
    void Submit(const View& view, DrawList& list) override;

private:
    FlatBatch batch;
};

}  // namespace Ovyn
