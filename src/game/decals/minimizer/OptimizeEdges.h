#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace Ovyn::DecalProjection {

/// An edge of a decal mesh's triangles, with the first two triangles that use it (-1 for none). A triangle is named
/// by the place of its first entry in the mesh's indices. Two edges are the same when their vertices are.
struct OptimizeEdge {
    int vertex1Index;  ///< The smaller.
    int vertex2Index;
    int triangle1Index;
    int triangle2Index = -1;

    OptimizeEdge(int a, int b, int triangle)
        : vertex1Index(std::min(a, b)), vertex2Index(std::max(a, b)), triangle1Index(triangle) {}

    bool operator==(const OptimizeEdge& other) const {
        return vertex1Index == other.vertex1Index && vertex2Index == other.vertex2Index;
    }
    bool operator<(const OptimizeEdge& other) const {
        return std::pair(vertex1Index, vertex2Index) < std::pair(other.vertex1Index, other.vertex2Index);
    }
};

/// Edges in the order of their vertices, each with its triangles.
class OptimizeEdges {
public:
    bool HasEdge(const OptimizeEdge& edge) const { return m_Edges.contains(edge); }
    void AddEdge(const OptimizeEdge& edge) { m_Edges.insert_or_assign(edge, edge); }
    void RemoveEdge(const OptimizeEdge& edge) { m_Edges.erase(edge); }
    /// The stored edge that has these vertices, which must be there.
    OptimizeEdge& operator[](const OptimizeEdge& edge) { return m_Edges.at(edge); }
    int Count() const { return static_cast<int>(m_Edges.size()); }
    void Clear() { m_Edges.clear(); }

    std::vector<OptimizeEdge> OptimizedEdgeList() const {
        std::vector<OptimizeEdge> edges;
        edges.reserve(m_Edges.size());
        for (const auto& [key, edge] : m_Edges) edges.push_back(edge);
        return edges;
    }

    auto begin() const { return m_Edges.begin(); }
    auto end() const { return m_Edges.end(); }

private:
    std::map<OptimizeEdge, OptimizeEdge> m_Edges;
};

/// The unit normals of triangles, by triangle.
class OptimizeTriangleNormals {
public:
    bool HasTriangleNormal(int triangle) const { return m_TriangleNormals.contains(triangle); }
    void AddTriangleNormal(int triangle, const Vec3& normal) { m_TriangleNormals.insert_or_assign(triangle, normal); }
    void RemoveTriangleNormal(int triangle) { m_TriangleNormals.erase(triangle); }
    /// The normal of a triangle that is there.
    const Vec3& operator[](int triangle) const { return m_TriangleNormals.at(triangle); }
    Vec3& operator[](int triangle) { return m_TriangleNormals.at(triangle); }
    int Count() const { return static_cast<int>(m_TriangleNormals.size()); }
    void Clear() { m_TriangleNormals.clear(); }

private:
    std::map<int, Vec3> m_TriangleNormals;
};

}  // namespace Ovyn::DecalProjection
