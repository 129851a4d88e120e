#pragma once

#include "engine/render/FlatRenderer.h"

namespace Ovyn {

/// Draws the widgets on and below its object in the scene, to be read looking along z. Its frame's `Size` times the
/// object's scale is its size in metres. It takes no fingers, and is laid out only while a camera sees it.
class WorldCanvas : public FlatRenderer {
public:
    WorldCanvas();

    Bounds WorldBounds() const override;

private:
    void Paint(FlatBatch& batch) const;
};

}  // namespace Ovyn
