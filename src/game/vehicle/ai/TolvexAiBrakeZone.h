#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

/// A box trigger on a map that caps the speed of AI drivers.
class TolvexAiBrakeZone : public Component {
public:
    float targetSpeed = 50;  ///< km/h
    float distance = 100;    ///< m from the zone's position within which the cap applies

    static void Describe(Description<TolvexAiBrakeZone>& type) { OVYN_FIELDS(type, targetSpeed, distance); }
};

/// Keeps its zones out of the way of rays.
class TolvexAiBrakeZonesContainer : public Component {
public:
    std::vector<Ref<SceneObject>> brakeZones;

    static void Describe(Description<TolvexAiBrakeZonesContainer>& type) { OVYN_FIELDS(type, brakeZones); }

private:
    void OnCreate() override;
};

}  // namespace Ovyn
