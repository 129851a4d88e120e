/*
 * Keeps the table of grounds and turns a collider into an index into it. The index is usable
 * without a check because AfterRead leaves at least one entry to fall back on.
 */
#include "game/vehicle/settings/TolvexCarGroundMaterials.h"

#include "engine/audio/SoundClip.h"
#include "game/vehicle/settings/WorldCatalogue.h"

namespace Ovyn {

void GroundMaterialFrictions::Describe(Description<GroundMaterialFrictions>& type) {
    OVYN_FIELDS(type, groundMaterial, forwardStiffness, sidewaysStiffness, slip, damp, volume, groundParticles,
                groundSound, skidmark, deflate);
}

void TolvexCarGroundMaterials::TerrainFrictions::Describe(Description<TerrainFrictions>& type) {
    OVYN_FIELDS(type, groundMaterial, splatmapIndexes);
}

void TolvexCarGroundMaterials::Describe(Description<TolvexCarGroundMaterials>& type) {
    OVYN_FIELDS(type, frictions, terrainFrictions);
}

TolvexCarGroundMaterials& TolvexCarGroundMaterials::Instance() {
    static WorldCatalogue<TolvexCarGroundMaterials> instance("TolvexCarGroundMaterials");
    return instance.OrDefaults();
}

void TolvexCarGroundMaterials::AfterRead() {
    if (frictions.empty()) frictions.emplace_back();
}

int TolvexCarGroundMaterials::IndexOf(const Collider* collider) const {
    if (!collider) return 0;
    // The search runs backwards so that a later entry wins: with materials A, B, B, a collider of
    // B gives 2. Entry 0 needs no test, as it is the answer anyway.
    for (int i = static_cast<int>(frictions.size()) - 1; i > 0; --i) {
        if (frictions[i].groundMaterial == collider->Material) return i;
    }
    return 0;
}

}  // namespace Ovyn
