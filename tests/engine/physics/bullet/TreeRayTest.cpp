#include "engine/physics/bullet/TreeRay.h"

#include "engine/physics/bullet/MeshShape.h"

#include <bit>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace Ovyn {
namespace {

/// A bumpy ground of 40 by 40 m with a ramp that crosses it; and beyond it, two flat triangles in one plane, one four
/// times the other. A ray straight down meets both at a distance of the same bits, so only the order in which the
/// triangles are tried decides which is found.
struct Ground {
    std::vector<Vec3> Vertices;
    std::vector<int> Indices;
    btTriangleIndexVertexArray Array;
    std::unique_ptr<btBvhTriangleMeshShape> Shape;
    std::unique_ptr<MeshShape> Cells;

    Ground() {
        constexpr int kSide = 57;
        constexpr float kSpacing = 0.7f;  // m
        RandomStream random(3);
        for (int z = 0; z < kSide; ++z) {
            for (int x = 0; x < kSide; ++x)
                Vertices.emplace_back(x * kSpacing, random.Range(-0.1f, 0.1f), z * kSpacing);
        }
        for (int z = 0; z + 1 < kSide; ++z) {
            for (int x = 0; x + 1 < kSide; ++x) {
                const int corner = z * kSide + x;
                Indices.insert(Indices.end(),
                               {corner, corner + kSide, corner + 1, corner + 1, corner + kSide, corner + kSide + 1});
            }
        }
        const auto ramp = static_cast<int>(Vertices.size());
        Vertices.insert(Vertices.end(), {{5, -1, 5}, {35, 2, 5}, {5, -1, 35}, {35, 2, 35}});
        Indices.insert(Indices.end(), {ramp, ramp + 2, ramp + 1, ramp + 1, ramp + 2, ramp + 3});
        const auto flat = static_cast<int>(Vertices.size());
        Vertices.insert(Vertices.end(), {{50, 0, 50}, {50, 0, 54}, {54, 0, 50}, {50, 0, 52}, {52, 0, 50}});
        Indices.insert(Indices.end(), {flat, flat + 1, flat + 2, flat, flat + 3, flat + 4});

        btIndexedMesh lists;
        lists.m_numTriangles = static_cast<int>(Indices.size() / 3);
        lists.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(Indices.data());
        lists.m_triangleIndexStride = 3 * sizeof(int);
        lists.m_numVertices = static_cast<int>(Vertices.size());
        lists.m_vertexBase = reinterpret_cast<const unsigned char*>(Vertices.data());
        lists.m_vertexStride = sizeof(Vec3);
        Array.addIndexedMesh(lists);
        Shape = std::make_unique<btBvhTriangleMeshShape>(&Array, true);
        Cells = std::make_unique<MeshShape>(Array, Vertices, Indices);
    }
};

struct Nearest : btTriangleRaycastCallback {
    std::optional<TriangleHit> Hit;

    Nearest(const btVector3& from, const btVector3& to, float limit)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {
        m_hitFraction = limit;
    }
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangle) override {
        Hit = TriangleHit{fraction, normal, triangle};
        return fraction;
    }
};

std::array<std::uint32_t, 5> Bits(const TriangleHit& hit) {
    return {std::bit_cast<std::uint32_t>(hit.Fraction), std::bit_cast<std::uint32_t>(hit.Normal.x()),
            std::bit_cast<std::uint32_t>(hit.Normal.y()), std::bit_cast<std::uint32_t>(hit.Normal.z()),
            static_cast<std::uint32_t>(hit.Triangle)};
}

// A wheel's ground must be the same to the last bit, or a race no longer repeats from its seed.
TEST(TreeRays, FindWhatBulletsOwnCastFinds) {
    Ground ground;
    TreeRays rays(*ground.Shape, ground.Vertices, ground.Indices);
    RandomStream random(11);
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        // Mostly short rays, as wheels cast, some as long as a driver looks ahead, some longer, and some straight
        // down onto the flat pair.
        btVector3 start(random.Range(-2.0f, 42.0f), random.Range(-1.5f, 2.5f), random.Range(-2.0f, 42.0f));
        btVector3 end = start + ToBullet(Vec3(0, -1.2f, 0) + random.InsideUnitSphere() * 0.3f);
        if (i % 8 == 0) end = start + ToBullet(random.InsideUnitSphere() * 30.0f);
        if (i % 8 == 2) end = start + ToBullet(random.InsideUnitSphere() * 9.0f);
        if (i % 8 == 1) {
            start = btVector3(random.Range(50.1f, 50.9f), 1, random.Range(50.1f, 50.9f));
            end = start - btVector3(0, 1.25f, 0);
        }
        const float limit = i % 3 == 0 ? random.Range(0.2f, 1.0f) : 1.0f;

        Nearest expected(start, end, limit);
        ground.Shape->performRaycast(&expected, start, end);
        const std::optional<TriangleHit> found = rays.Cast(start, end, limit);
        ASSERT_EQ(found.has_value(), expected.Hit.has_value()) << i;
        if (!found || !expected.Hit) continue;
        ++hits;
        EXPECT_EQ(Bits(*found), Bits(*expected.Hit)) << i;
    }
    EXPECT_GT(hits, 1000);
}

/// Each triangle handed on, with the bits of its corners, in order.
struct TriangleList : btTriangleCallback {
    std::vector<std::array<std::uint32_t, 11>> Seen;

    void processTriangle(btVector3* corners, int part, int triangle) override {
        std::array<std::uint32_t, 11> entry{static_cast<std::uint32_t>(part), static_cast<std::uint32_t>(triangle)};
        for (int corner = 0; corner < 3; ++corner) {
            for (int axis = 0; axis < 3; ++axis)
                entry[2 + 3 * corner + axis] = std::bit_cast<std::uint32_t>(corners[corner][axis]);
        }
        Seen.push_back(entry);
    }
};

// A body's contacts with the ground must be the same to the last bit, or a race no longer repeats from its seed.
TEST(MeshShape, HandsOnWhatBulletsOwnSearchHandsOnInItsOrder) {
    Ground ground;
    RandomStream random(5);
    int found = 0;
    for (int i = 0; i < 3000; ++i) {
        // Boxes from a pebble's to beyond a car's, across the ground and past its edges.
        const btVector3 low(random.Range(-4.0f, 56.0f), random.Range(-1.5f, 0.0f), random.Range(-4.0f, 56.0f));
        const float size = i % 10 == 0 ? random.Range(6.0f, 20.0f) : random.Range(0.1f, 6.0f);
        const btVector3 high = low + btVector3(size, random.Range(0.1f, size), random.Range(0.1f, size));

        TriangleList expected;
        ground.Cells->btBvhTriangleMeshShape::processAllTriangles(&expected, low, high);
        TriangleList seen;
        ground.Cells->processAllTriangles(&seen, low, high);
        ASSERT_EQ(seen.Seen, expected.Seen) << i;
        found += seen.Seen.empty() ? 0 : 1;
    }
    EXPECT_GT(found, 1000);
}

}  // namespace
}  // namespace Ovyn
