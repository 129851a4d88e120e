#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace Ovyn::DecalProjection {

class GenericDecalsMeshBase;

/// A run of a list, with both ends inside it. An empty one has `Upper` = `Lower` - 1.
struct Block {
    int Lower = 0;
    int Upper = -1;

    static Block EmptyAt(std::size_t end) { return {static_cast<int>(end), static_cast<int>(end) - 1}; }
    int Count() const { return Upper - Lower + 1; }
    void ExtendTo(std::size_t end) { Upper = static_cast<int>(end) - 1; }
    void MoveDown(int count) { *this = {Lower - count, Upper - count}; }
    bool operator==(const Block&) const = default;
};

/// The world's box around a projector's.
Bounds ProjectorWorldBounds(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// A box that throws a picture along its -y axis: x and z in -0.5..0.5, y in -1..0. The picture lies in the x-z plane.
class GenericDecalProjectorBase {
public:
    /// Its part of the decal mesh's vertices, and of its indices (three for each triangle).
    Block VertexBlock;
    Block TriangleBlock;
    bool IsActiveProjector = false;
    bool IsUV1ProjectionCalculated = false;
    bool IsUV2ProjectionCalculated = false;
    bool IsTangentProjectionCalculated = false;
    /// The mesh it is in, if any.
    GenericDecalsMeshBase* DecalsMesh = nullptr;

    virtual ~GenericDecalProjectorBase() = default;

    virtual Vec3 Position() const = 0;
    virtual Quat Rotation() const = 0;
    virtual Vec3 Scale() const = 0;
    /// How far a surface may turn from the projector and still take the decal.
    virtual float CullingAngle() const = 0;
    /// Metres between the decal and the surface.
    virtual float MeshOffset() const = 0;
    virtual int UV1RectangleIndex() const = 0;
    virtual int UV2RectangleIndex() const = 0;
    virtual Color VertexColor() const = 0;
    /// 0 for the projector's colour, 1 for the target's.
    virtual float VertexColorBlending() const = 0;

    int DecalsMeshVertexCount() const { return VertexBlock.Count(); }
    int DecalsMeshTriangleCount() const { return TriangleBlock.Count(); }

    /// False for a box that is flat, boundless or nowhere. Stored decals can be all of that; they take no geometry.
    bool HasVolume() const;
    /// Both are the identity for a box without volume.
    Mat4 ProjectorToWorldMatrix() const;
    Mat4 WorldToProjectorMatrix() const { return glm::inverse(ProjectorToWorldMatrix()); }
    Bounds WorldBounds() const { return ProjectorWorldBounds(Position(), Rotation(), Scale()); }

    /// After its geometry has changed.
    void ForgetProjections();
    void ResetDecalsMesh();
};

class DecalProjectorBase : public GenericDecalProjectorBase {};

class SkinnedDecalProjectorBase : public GenericDecalProjectorBase {
public:
    /// Its part of the decal mesh's bones.
    Block BoneBlock;

    int DecalsMeshBonesCount() const { return BoneBlock.Count(); }
};

}  // namespace Ovyn::DecalProjection
