#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Ovyn {

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
public:
    /// Shared with every other user of the asset.
    std::shared_ptr<Ovyn::Mesh> Mesh;
    float FarDistance = 18;  ///< Metres from which the mesh's coarse stand-in is drawn, if it has one.

    static void Describe(Description<MeshRenderer>& type);

    /// `Mesh`, first replaced by a copy (or by an empty mesh) that is this renderer's alone unless it already is.
    Ovyn::Mesh& OwnMesh();

    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& list) override;
    bool IsSolid() const override { return true; }

protected:
    void SubmitMesh(const Ovyn::Mesh& mesh, DrawList& list) const;

private:
    struct PlacedBounds {
        Bounds Local;
        Bounds World;
        unsigned TransformVersion = 0;
    };

    std::weak_ptr<Ovyn::Mesh> ownMesh;
    mutable PlacedBounds placed;
};

}  // namespace Ovyn
