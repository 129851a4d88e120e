/*
 * Folds the list of rules into one mask per layer, so that asking whether two layers meet takes a
 * single lookup however many rules there are.
 */
#include "engine/physics/CollisionLayers.h"

namespace Ovyn {

void CollisionLayers::Rule::Describe(Description<Rule>& type) {
    OVYN_FIELDS(type, Keep, From);
}

void CollisionLayers::Describe(Description<CollisionLayers>& type) {
    OVYN_FIELDS(type, Apart);
}

// Enters each rule from both sides, so the answer does not depend on which layer is asked first.
void CollisionLayers::AfterRead() {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        for (const Rule& rule : Apart) {
            if (rule.Keep.Has(layer)) strangers[layer] = strangers[layer] | rule.From;
            if (rule.From.Has(layer)) strangers[layer] = strangers[layer] | rule.Keep;
        }
    }
}

bool CollisionLayers::Meet(int layer, int otherLayer) const {
    // The range test comes first because `layer` is an index; one out of range meets everything.
    return layer < 0 || layer >= kLayerCount || !strangers[layer].Has(otherLayer);
}

}  // namespace Ovyn
