/*
 * Invokes an inspector event when its object touches one named exactly "Start" or "End"; a contact
 * without another object is ignored.
 */
#include "game/play/traffic/OnTrafficCollision.h"

namespace Ovyn {

bool IsRoadEnd(const SceneObject& object) {
    return object.Name == "Start" || object.Name == "End";
}

void OnTrafficCollision::Describe(Description<OnTrafficCollision>& type) {
    OVYN_FIELDS(type, OnTrafficCollisionEnter);
}

void OnTrafficCollision::OnContactEnter(const Contact& contact) {
    if (contact.Other && IsRoadEnd(contact.Other->Node())) OnTrafficCollisionEnter.Invoke();
}

}  // namespace Ovyn
