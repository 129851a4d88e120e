#pragma once

#include <array>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Describe.h"
#include "engine/scene/Layers.h"

namespace Ovyn {

/// Which layers meet: `catalogues/Collision-Layers.json`. Colliders on layers that are kept apart pass through each
/// other and report nothing; casts go by their own masks.
class CollisionLayers : public Asset {
public:
    /// Holds both ways.
    struct Rule {
        LayerMask Keep;
        LayerMask From;

        static void Describe(Description<Rule>& type);
    };

    std::vector<Rule> Apart;

    static void Describe(Description<CollisionLayers>& type);
    void AfterRead();

    bool Meet(int layer, int otherLayer) const;

private:
    std::array<LayerMask, kLayerCount> strangers{};
};

}  // namespace Ovyn
