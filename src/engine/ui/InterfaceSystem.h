#pragma once

#include <span>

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
    /// Makes them ready when the interface is next painted.
    void Prepare(std::span<const Glyph* const> glyphs);
    const GlyphAtlas& Atlas() const { return atlas; }

private:
    void PaintOnce(const std::vector<Widget>& widgets, FlatBatch& batch);
    /// Once a scene has loaded: readies the glyphs of all that the scenes may show, shown or not. Pictures wait until
    /// they are shown: those of every hidden panel would hold tens of MiB on the device, to save a frame 25 ms.
    void PrepareScenes();

    bool hasNewScene = false;
    bool hasPainted = false;
    Object subscriber;
    PointerRouter pointers;
    GlyphAtlas atlas;
};

}  // namespace Ovyn
