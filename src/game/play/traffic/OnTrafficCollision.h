#pragma once

#include "engine/physics/Contact.h"
#include "game/common/InspectorEvent.h"

namespace Ovyn {

/// Whether the object closes one end of the lane traffic's road.
bool IsRoadEnd(const SceneObject& object);

/// Tells content when its object runs into an end of the road.
class OnTrafficCollision : public Component {
public:
    InspectorEvent<> OnTrafficCollisionEnter;

    static void Describe(Description<OnTrafficCollision>& type);

    void OnContactEnter(const Contact& contact) override;
};

}  // namespace Ovyn
