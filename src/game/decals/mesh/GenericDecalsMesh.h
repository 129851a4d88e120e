#pragma once

#include <memory>

#include "game/decals/components/GenericDecalsBase.h"
#include "game/decals/mesh/TargetArrays.h"
#include "game/decals/mesh/VertexLists.h"
#include "game/decals/projectors/GenericDecalProjectorBase.h"

namespace Ovyn::DecalProjection {

/// Copies of what was written into each renderer, kept so that one attribute can later be rewritten alone.
template <class T>
struct PreservedArrays {
    bool IsOn = false;
    std::vector<std::vector<T>> Arrays;

    void Switch(bool on) {
        IsOn = on;
        if (!on) Arrays.clear();
    }

    void Keep(const std::vector<T>& written) {
        if (IsOn) Arrays.push_back(written);
    }
};

/// The geometry of all decals of one decals component. Each projector owns one block of the vertices and one of the
/// indices, in the order the projectors were added and without gaps. Only the last one is added to, cut and offset.
class GenericDecalsMeshBase {
public:
    using Projector = GenericDecalProjectorBase;

    GenericDecalsMeshBase(const GenericDecalsMeshBase&) = delete;
    GenericDecalsMeshBase& operator=(const GenericDecalsMeshBase&) = delete;
    virtual ~GenericDecalsMeshBase();

    GenericDecalsBase* DecalsBase() const { return m_Decals; }
    const std::vector<std::shared_ptr<Projector>>& Projectors() const { return m_Projectors; }
    /// The last projector, even when its active flag is off; none without any.
    Projector* ActiveDecalProjector() const { return m_Projectors.empty() ? nullptr : m_Projectors.back().get(); }
    bool ContainsProjector(const Projector& projector) const { return projector.DecalsMesh == this; }
    /// Does nothing for one that is not in this mesh.
    void RemoveProjector(Projector& projector);
    virtual void ClearAll();

    const std::vector<Vec3>& Vertices() const { return lists.Vertices; }
    const std::vector<Vec3>& Normals() const { return lists.Normals; }
    const std::vector<Color>& TargetVertexColors() const { return lists.TargetVertexColors; }
    const std::vector<Color>& VertexColors() const { return lists.VertexColors; }
    const std::vector<int>& Triangles() const { return m_Triangles; }
    std::vector<int>& Triangles() { return m_Triangles; }
    /// These three first compute what is projected and out of date.
    const std::vector<Vec4>& Tangents();
    const std::vector<Vec2>& UVs();
    const std::vector<Vec2>& UV2s();

    /// Pushes the active projector's vertices off the surface, by its offset in metres of the world.
    void OffsetActiveProjectorVertices();

    // For those who rework the active projector's blocks. A triangle's index is that of its first entry.
    int AddVertexBetween(int a, int b, float t);
    void RemoveTriangleAt(int index) { RemoveTrianglesAt(index, 1); }
    void RemoveTrianglesAt(int index, int count);
    void RemoveAndAdjustIndices(int lowerTriangleIndex, const RemovedIndices& removed);
    void AdjustTriangleIndices(int lowerTriangleIndex, const RemovedIndices& removed);
    void RemoveIndices(const RemovedIndices& removed);
    void RemoveRange(int startIndex, int count) { lists.RemoveRange(startIndex, count); }

    void RecalculateUVs();
    void RecalculateUV2s();
    void RecalculateTangents();
    bool HasUV2LightmappingMode() const;
    void CalculateProjectedUV(Projector& projector);
    void CalculateProjectedUV2(Projector& projector);
    void CalculateProjectedTangents(Projector& projector);
    void CalculateProjectedUV1ForActiveProjector() { CalculateProjectedUV(RequireActiveProjector()); }
    void CalculateProjectedUV2ForActiveProjector() { CalculateProjectedUV2(RequireActiveProjector()); }
    /// After a projector's rectangle or colour has changed.
    void UpdateProjectedUV(Projector& projector);
    void UpdateProjectedUV2(Projector& projector);
    void UpdateVertexColors(const Projector& projector);

    /// While one is on, every array of that attribute written into a renderer is kept, one for each renderer.
    bool PreserveVertexColorArrays() const { return m_PreservedVertexColorArrays.IsOn; }
    bool PreserveProjectedUVArrays() const { return m_PreservedProjectedUVArrays.IsOn; }
    bool PreserveProjectedUV2Arrays() const { return m_PreservedProjectedUV2Arrays.IsOn; }
    void SetPreserveVertexColorArrays(bool preserve);
    void SetPreserveProjectedUVArrays(bool preserve);
    void SetPreserveProjectedUV2Arrays(bool preserve);
    const std::vector<std::vector<Color>>& PreservedVertexColorArrays() const {
        return m_PreservedVertexColorArrays.Arrays;
    }
    const std::vector<std::vector<Vec2>>& PreservedProjectedUVArrays() const {
        return m_PreservedProjectedUVArrays.Arrays;
    }
    const std::vector<std::vector<Vec2>>& PreservedProjectedUV2Arrays() const {
        return m_PreservedProjectedUV2Arrays.Arrays;
    }

protected:
    /// The test that keeps a vertex: its normal turns no further from the projector than the culling angle.
    struct Facing {
        Vec3 ReversedProjectionNormal;
        float CullingDotProduct = 0;

        bool Keeps(const Vec3& normal) const { return Dot(ReversedProjectionNormal, normal) >= CullingDotProduct; }
    };

    /// Copies a target's vertices, with the attributes that the modes ask for, and then its triangles between them.
    class Intake {
    public:
        Intake(GenericDecalsMeshBase& mesh, const TargetArrays& target, const Mat3& normalsToDecals);

        /// Every vertex of the target is kept or culled, in order.
        void Keep(int vertex, const Vec3& position, const Vec3& normal);
        void Cull(int vertex) { mesh.m_RemovedIndices.AddRemovedIndex(vertex); }
        /// A mirrored target's triangles are turned over.
        void Finish(bool isMirrored);

    private:
        GenericDecalsMeshBase& mesh;
        const TargetArrays& target;
        const GenericDecalsBase& decals;
        Projector& projector;
        Mat3 normalsToDecals;
        int firstVertex;
        Color color;
        float blending;
    };

    explicit GenericDecalsMeshBase(GenericDecalsBase* decals) : m_Decals(decals) {}

    void InitializeWith(GenericDecalsBase* decals);
    void Append(std::shared_ptr<Projector> projector);
    Projector& RequireActiveProjector() const;
    /// The active projector, if it can take geometry with its present rectangle indices.
    Projector& RequireReceivingProjector() const;
    Facing FacingOf(const Projector& projector) const;

    virtual void SetRangesForAddedProjector(Projector& projector);
    /// The projector's vertices have already gone; later projectors have not yet moved down.
    virtual void RemoveBonesAndAdjustBoneWeightIndices(Projector&) {}
    virtual std::vector<Vec3>& DrawnVertices() { return lists.Vertices; }

    VertexLists lists;

private:
    friend class GenericDecalsBase;

    static Color FinalColor(const Color& tint, const Color& projector, const Color& target, float blending);
    void ReleaseProjectors();
    void ProjectInto(std::vector<Vec2>& uvs, const Projector& projector, const UVRectangle& rectangle,
                     bool wrapped) const;
    const UVRectangle& UvRectangleOf(const Projector& projector) const;
    const UVRectangle& Uv2RectangleOf(const Projector& projector) const;
    const GenericDecalsBase& RequireDecals() const;
    void RequireMember(const Projector& projector) const;

    Ref<GenericDecalsBase> m_Decals;
    std::vector<std::shared_ptr<Projector>> m_Projectors;
    std::vector<int> m_Triangles;
    RemovedIndices m_RemovedIndices;
    PreservedArrays<Color> m_PreservedVertexColorArrays;
    PreservedArrays<Vec2> m_PreservedProjectedUVArrays;
    PreservedArrays<Vec2> m_PreservedProjectedUV2Arrays;
};

/// Holds a decal mesh to one kind of decals component `D` and of projector `P`.
template <class D, class P>
class GenericDecalsMesh : public GenericDecalsMeshBase {
public:
    explicit GenericDecalsMesh(D* decals = nullptr) : GenericDecalsMeshBase(decals) {}

    /// Starts afresh, for that component.
    void Initialize(D* decals) { InitializeWith(decals); }
    D* Decals() const { return static_cast<D*>(DecalsBase()); }
    /// It becomes the active one, with empty blocks.
    void AddProjector(std::shared_ptr<P> projector) { Append(std::move(projector)); }
    P* ActiveDecalProjector() const { return static_cast<P*>(GenericDecalsMeshBase::ActiveDecalProjector()); }
};

}  // namespace Ovyn::DecalProjection
