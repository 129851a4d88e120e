#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

/// Fades or disables everything on and below its object together.
class Group : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    /// Off, fingers pass through. Transparent widgets still catch them.
    bool BlocksPointer = true;

    static void Describe(Description<Group>& type) { OVYN_FIELDS(type, Alpha, Interactable, BlocksPointer); }
};

/// Clips what lies below its object to the object's rectangle, for drawing and for fingers. On the screen only.
class Mask : public Component {};

}  // namespace Ovyn
