#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

namespace Ovyn {

class SoundClip;

/// One kind of ground, as a tyre meets it.
struct GroundMaterialFrictions {
    /// What the ground is known by. None matches a collider without a material.
    std::shared_ptr<PhysicsMaterial> groundMaterial;
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;
    /// Above this slip a wheel skids.
    float slip = 0.25f;
    /// The damping rate of a wheel's spin.
    float damp = 1;
    float volume = 1;
    std::shared_ptr<Template> groundParticles;
    std::shared_ptr<SoundClip> groundSound;
    std::shared_ptr<Template> skidmark;
    /// It punctures tyres.
    bool deflate = false;

    static void Describe(Description<GroundMaterialFrictions>& type);
};

/// The catalogue "TolvexCarGroundMaterials". An entry's place is the ground index of wheels, particles and skid marks.
class TolvexCarGroundMaterials : public Asset {
public:
    using GroundMaterialFrictions = Ovyn::GroundMaterialFrictions;

    /// Which layers of a terrain are which ground. Carried for authoring tools; the game does not read it.
    struct TerrainFrictions {
        struct SplatmapIndexes {
            int index = 0;

            static void Describe(Description<SplatmapIndexes>& type) { OVYN_FIELDS(type, index); }
        };

        std::shared_ptr<PhysicsMaterial> groundMaterial;
        std::vector<SplatmapIndexes> splatmapIndexes;

        static void Describe(Description<TerrainFrictions>& type);
    };

    /// Never empty: the first is the ground of whatever matches no entry.
    std::vector<GroundMaterialFrictions> frictions{1};
    std::vector<TerrainFrictions> terrainFrictions;

    static void Describe(Description<TolvexCarGroundMaterials>& type);
    /// Without the catalogue: one error, and one ground with the defaults.
    static TolvexCarGroundMaterials& Instance();

    void AfterRead();
    /// The last entry with the collider's material; 0 when there is none, or no collider.
    int IndexOf(const Collider* collider) const;
};

}  // namespace Ovyn
