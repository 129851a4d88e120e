/*
 * Refills a renderer's batch through its `Fill` callback and submits it with a tint.
 */
#include "engine/render/FlatRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"

namespace Ovyn {

void FlatRenderer::Describe(Description<FlatRenderer>& type) {
    type.Base<Renderer>();
    OVYN_FIELDS(type, Lit, Order);
}

void FlatRenderer::Submit(const View&, DrawList& list) {
    if (!Fill) return;
    batch.Clear();
    Guarded(this, [&] { Fill(batch); });
    const Color tint = Lit ? DaylightOn(-Node().Forward()) : kWhite;
    // The list keeps a pointer to `batch`, so it must stay alive and unchanged until the picture
    // is drawn.
    list.Flats.push_back({&batch, Node().LocalToWorld(), WorldBounds(), tint, Order});
}

}  // namespace Ovyn
