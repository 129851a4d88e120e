/*
 * Projectors whose placement and settings are plain members, so a decal can be projected without a
 * scene object. The template implements the base's getters by returning those members, and the two
 * aliases choose between the plain and the skinned base. A field may be assigned at any time and
 * the next getter call returns the new value, but the assignment does not clear the base's
 * projection flags or touch geometry already in a mesh.
 */
#pragma once

#include "game/decals/DecalError.h"
#include "game/decals/projectors/GenericDecalProjectorBase.h"

namespace Ovyn::DecalProjection {

/// A projector that holds its own placement, with no object in the scene.
template <class Base>
class StandAloneProjector : public Base {
public:
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    float cullingAngle;
    float meshOffset;
    int uv1RectangleIndex;
    int uv2RectangleIndex;
    Color vertexColor;

    // The parameters share the fields' names: in each initializer the name outside the brackets is
    // the member and the one inside is the parameter.
    StandAloneProjector(const Vec3& position, const Quat& rotation, const Vec3& scale, float cullingAngle,
                        float meshOffset, int uv1RectangleIndex, int uv2RectangleIndex,
                        const Color& vertexColor = kWhite, float vertexColorBlending = 0)
        : position(position),
          rotation(rotation),
          scale(scale),
          cullingAngle(cullingAngle),
          meshOffset(meshOffset),
          uv1RectangleIndex(uv1RectangleIndex),
          uv2RectangleIndex(uv2RectangleIndex),
          vertexColor(vertexColor),
          m_VertexColorBlending(CheckedBlending(vertexColorBlending)) {}

    Vec3 Position() const override { return position; }
    Quat Rotation() const override { return rotation; }
    Vec3 Scale() const override { return scale; }
    float CullingAngle() const override { return cullingAngle; }
    float MeshOffset() const override { return meshOffset; }
    int UV1RectangleIndex() const override { return uv1RectangleIndex; }
    int UV2RectangleIndex() const override { return uv2RectangleIndex; }
    Color VertexColor() const override { return vertexColor; }
    float VertexColorBlending() const override { return m_VertexColorBlending; }
    void SetVertexColorBlending(float blending) { m_VertexColorBlending = CheckedBlending(blending); }

private:
    // Private, unlike the fields above, so that the constructor and the setter are its only ways
    // in and both pass through CheckedBlending.
    float m_VertexColorBlending;
};

using DecalProjector = StandAloneProjector<DecalProjectorBase>;
using SkinnedDecalProjector = StandAloneProjector<SkinnedDecalProjectorBase>;

}  // namespace Ovyn::DecalProjection
