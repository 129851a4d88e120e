/*
 * Loads a navigation mesh from bytes and answers nearest-point and path queries on it through
 * Detour. The constructor checks the header, then copies each tile into memory that the Detour
 * mesh uses for as long as it lives. FindPath snaps both ends to the mesh, finds the polygons
 * between them and pulls a line of corners through those.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstring>
#include <fstream>

#include "engine/navigation/NavMeshFile.h"

namespace Ovyn {
namespace {

// Bounds how far one search can spread; every loaded mesh holds memory for this many nodes.
constexpr int kSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;
constexpr float kGoalReach = 30;  // m; a path to a goal off the mesh leads as near as it can

void Require(bool holds) {
    if (!holds) throw std::runtime_error("not a navigation mesh");
}

/// Takes `size` bytes off the front.
std::span<const std::uint8_t> Take(std::span<const std::uint8_t>& bytes, std::size_t size) {
    Require(size <= bytes.size());
    const auto taken = bytes.first(size);
    bytes = bytes.subspan(size);
    return taken;
}

// Copies instead of casting the pointer, since a value may lie at any offset, such as after a tile
// of odd size.
template <class T>
T TakeValue(std::span<const std::uint8_t>& bytes) {
    T value;
    std::memcpy(&value, Take(bytes, sizeof(T)).data(), sizeof(T));
    return value;
}

}  // namespace

struct NavMesh::Detour {
    struct Place {
        dtPolyRef Polygon = 0;
        Vec3 Position;
    };

    // Detour searches a box that reaches `maxDistance` along each axis, so its hit may be too far
    // off: with 5 m, a point 4 m away in both x and z is 5.7 m away and is refused. A point that
    // is not finite finds nothing.
    std::optional<Place> Nearest(const Vec3& point, float maxDistance) const {
        const Vec3 reach(maxDistance);
        Place place;
        if (IsFinite(point)) Query.findNearestPoly(&point.x, &reach.x, &Filter, &place.Polygon, &place.Position.x);
        if (!place.Polygon || Distance(point, place.Position) > maxDistance) return {};
        return place;
    }

    /// The polygons on the way. The search measures from edge to edge and so makes detours across wide, open ground;
    /// a straight line is therefore tried first.
    std::vector<dtPolyRef> Corridor(const Place& start, const Place& goal) const {
        std::vector<dtPolyRef> polygons(kMaxPathPolygons);
        int count = 0;
        float share = 0;
        Query.raycast(start.Polygon, &start.Position.x, &goal.Position.x, &Filter, &share, nullptr, polygons.data(),
                      &count, kMaxPathPolygons);
        // The ray stops at the first edge it cannot cross. If it ended in another polygon than the
        // goal's, findPath overwrites its result. When the goal cannot be reached, that leaves the
        // polygons leading nearest to it.
        if (count == 0 || polygons[count - 1] != goal.Polygon) {
            Query.findPath(start.Polygon, goal.Polygon, &start.Position.x, &goal.Position.x, &Filter, polygons.data(),
                           &count, kMaxPathPolygons);
        }
        polygons.resize(count);
        return polygons;
    }

    // Declared before Mesh and Query, so it is destroyed after them.
    std::vector<std::vector<std::uint8_t>> Tiles;  // the mesh works in their memory
    dtNavMesh Mesh;
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
};

NavMesh::NavMesh(std::span<const std::uint8_t> bytes) : detour(std::make_unique<Detour>()) {
    const auto header = TakeValue<NavMeshFile::Header>(bytes);
    Require(header.Magic == NavMeshFile::kMagic && header.Version == NavMeshFile::kVersion);
    // The comparison of TileSize also refuses NaN.
    Require(header.TileCount > 0 && header.TileCount <= NavMeshFile::kMaxTiles && header.TileSize > 0);

    const dtNavMeshParams layout{{header.Origin[0], header.Origin[1], header.Origin[2]},
                                 header.TileSize,
                                 header.TileSize,
                                 static_cast<int>(header.TileCount),
                                 NavMeshFile::kMaxPolygonsPerTile};
    Require(dtStatusSucceed(detour->Mesh.init(&layout)));
    for (std::uint32_t i = 0; i < header.TileCount; ++i) {
        // The inner call moves `bytes` past the size before the outer Take runs, because Take gets
        // `bytes` by reference.
        const auto data = Take(bytes, TakeValue<std::uint32_t>(bytes));
        // When Tiles grows, the inner vectors are moved and their buffers stay in place, so the
        // pointers given to earlier addTile calls remain valid. The flags of 0 leave ownership of
        // the memory here.
        auto& tile = detour->Tiles.emplace_back(data.begin(), data.end());
        // addTile reads a dtMeshHeader from the front of the data, so a shorter tile has to be
        // refused first.
        Require(tile.size() >= sizeof(dtMeshHeader));
        Require(dtStatusSucceed(detour->Mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr)));
    }
    Require(dtStatusSucceed(detour->Query.init(&detour->Mesh, kSearchNodes)));
}

// Defined here, where Detour is a complete type, as the unique_ptr needs to delete it.
NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::LoadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened yields no bytes, and the constructor then throws on the missing
    // header.
    return std::make_shared<NavMesh>(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream), {}));
}

std::optional<Vec3> NavMesh::Sample(const Vec3& point, float maxDistance) const {
    const auto place = detour->Nearest(point, maxDistance);
    return place ? std::optional(place->Position) : std::nullopt;
}

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    const auto start = detour->Nearest(from, kStartReach);
    auto goal = detour->Nearest(to, kStartReach);
    const bool isGoalOnMesh = goal.has_value();
    // A goal 12 m off the mesh is found only by this wider search, so its path can be no better
    // than Partial.
    if (!goal) goal = detour->Nearest(to, kGoalReach);
    if (!start || !goal) return {};

    const std::vector<dtPolyRef> polygons = detour->Corridor(*start, *goal);
    if (polygons.empty()) return {};

    const dtPolyRef last = polygons.back();
    Vec3 end;
    // If the corridor stops short of the goal's polygon, the path ends at the point of its last
    // polygon that is nearest to the goal.
    detour->Query.closestPointOnPoly(last, &goal->Position.x, &end.x, nullptr);
    NavPath path{std::vector<Vec3>(kMaxCorners), PathStatus::Partial};
    int cornerCount = 0;
    detour->Query.findStraightPath(&start->Position.x, &end.x, polygons.data(), static_cast<int>(polygons.size()),
                                   &path.Corners.front().x, nullptr, nullptr, &cornerCount, kMaxCorners);
    path.Corners.resize(cornerCount);
    // A full buffer may mean that corners were cut off, so a path of 128 corners counts as
    // Partial.
    if (isGoalOnMesh && last == goal->Polygon && cornerCount < kMaxCorners) path.Status = PathStatus::Complete;
    return path;
}

}  // namespace Ovyn
