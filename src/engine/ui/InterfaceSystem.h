#pragma once

#include "engine/scene/World.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widgets.h"

namespace Ovyn {

/// Begins each frame's input, hands fingers to widgets, lays the canvases out and draws them.
/// It goes before every system that reads input.
class InterfaceSystem : public System {
public:
    InterfaceSystem();

    void BeginFrame() override;
    void Layout() override;

    SceneObject* Hovered() const { return pointers.Hovered(); }
    void Paint(const std::vector<Widget>& widgets, FlatBatch& batch);

private:
    Object subscriber;
    PointerRouter pointers;
    GlyphAtlas atlas;
};

}  // namespace Ovyn
