#pragma once

#include "bake/figure/Skeleton.h"

namespace Ovyn::Bake {

/// A looping clip from poses spread evenly over its "seconds":
///
///     "turns": [pitch, yaw, roll] keys by joint. A left joint without keys of its own mirrors its twin's, later by
///              "leftLag" of the clip
///     "moves": [x, y, z] keys by joint, from where it rests
Clip ReadClip(const std::string& name, const Recipe& recipe, const Skeleton& skeleton);

}  // namespace Ovyn::Bake
