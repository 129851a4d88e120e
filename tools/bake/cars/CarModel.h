#pragma once

#include "bake/cars/BodyLoft.h"
#include "bake/cars/Bodywork.h"
#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// A panel that can come off. Its hinge lies on its bounds: -1 is their low side, 1 their high side.
struct DetachablePanel {
    std::string_view name;
    Vec3 hinge;
};

inline constexpr DetachablePanel kDetachablePanels[] = {
    {"Hood", {0, 1, -1}},        {"Trunk", {0, 1, 1}},          {"DoorLeft", {-0.5f, 0, 1}},
    {"DoorRight", {0.5f, 0, 1}}, {"BumperFront", {0.8f, 0, 0}}, {"BumperRear", {-0.8f, 0, 0}},
};

struct WheelPlace {
    std::string name;  ///< "FrontLeft"
    Vec3 centre;
};

std::vector<WheelPlace> WheelPlaces(const Stance& stance);

/// A car or, when its recipe has no body lines, a trailer; docs/cars.md lists the nodes. With `wholeWheels` it has rims
/// and tyres even if the game would add them.
Model BuildCar(const Recipe& recipe, Job& job, bool wholeWheels = false);

}  // namespace Ovyn::Bake
