/*
 * On creation, puts each zone object in the list on the Ignore Raycast layer.
 */
#include "game/vehicle/ai/TolvexAiBrakeZone.h"

#include "engine/scene/Layers.h"

namespace Ovyn {

void TolvexAiBrakeZonesContainer::OnCreate() {
    for (SceneObject* zone : brakeZones) {
        if (zone) zone->Layer = LayerIndex("Ignore Raycast");
    }
}

}  // namespace Ovyn
