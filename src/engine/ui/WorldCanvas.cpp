/*
 * Paints an object's widgets into the batch that the renderer fills, by way of the world's
 * `InterfaceSystem`.
 */
#include "engine/ui/WorldCanvas.h"

#include "engine/ui/InterfaceSystem.h"

namespace Ovyn {

WorldCanvas::WorldCanvas() {
    Fill = [this](FlatBatch& batch) { Paint(batch); };
}

Bounds WorldCanvas::WorldBounds() const {
    const Rect rect = Frame::Of(*this).LocalRect();
    return Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(Node().LocalToWorld());
}

void WorldCanvas::Paint(FlatBatch& batch) const {
    auto* system = World::Current().FindSystem<InterfaceSystem>();
    if (!system) return;
    // Layout comes first, because `WidgetsUnder` reads the positions of the children as they
    // stand.
    Frame::Of(*this).LayOutChildren();
    system->Paint(WidgetsUnder(Node()), batch);
}

}  // namespace Ovyn
