#pragma once

#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"

namespace Ovyn {

class TolvexCarDetachablePart;

enum class DetachablePartType { Hood, Trunk, Door, Bumper_F, Bumper_R };

/// A car's detachable parts by type, with the mean strength that each type has lost.
class TolvexCarDamageData {
public:
    using Parts = std::vector<Ref<TolvexCarDetachablePart>>;

    Parts Hood, Trunk, Door, Bumper_F, Bumper_R;
    float hoodDamage = 0, trunkDamage = 0, doorDamage = 0, bumper_FDamage = 0, bumper_RDamage = 0;
    bool initialized = false;

    static void Describe(Description<TolvexCarDamageData>& type);

    void GetParts(const Parts& parts);
    void CalculateDamage();
    float GetPercentage(DetachablePartType type) const;
};

}  // namespace Ovyn
