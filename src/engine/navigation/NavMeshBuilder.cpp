/*
 * Turns triangles into the bytes of a navigation mesh file with Recast and Detour. The ground is
 * cut into square tiles in x and z, and every triangle is sorted into the tiles it may affect.
 * Each tile is then rasterized, filtered, traced into polygons and packed on its own. Tiles with
 * walkable ground are written one after another behind a header that counts them. A step that
 * fails throws, so no partial result is returned.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/navigation/NavMeshFile.h"

namespace Ovyn {
namespace {

// With the default cells of 0.5 m a tile is 96 m wide, not counting its border.
constexpr int kTileCells = 192;
// Smaller regions are dropped unless they touch the tile's border, where they may go on in the
// next tile. With cells of 0.5 m this is 16 square metres.
constexpr int kSmallestIslandCells = 64;
constexpr float kMaxEdgeErrorCells = 1.3f;
constexpr float kMaxEdgeLength = 24.0f;  // m; long thin polygons make for detours in the path search
constexpr float kHeightSampleCells = 12.0f;

using Bytes = std::vector<std::uint8_t>;
using TileCoordinate = std::pair<int, int>;

// Ties a Recast or Detour allocation to its own free function, so that it is released when a later
// step throws. Null means that the allocation failed.
template <auto Free, class T>
auto Own(T* allocated) {
    if (!allocated) throw std::bad_alloc();
    return std::unique_ptr<T, decltype(Free)>(allocated, Free);
}

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("Navigation mesh: could not ") + step);
}

// Writes the value's memory as it is, in the machine's byte order; NavMesh reads it back the same
// way. T must therefore be a plain type without pointers.
template <class T>
void Append(Bytes& bytes, const T& value) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof(T));
}

// Holds the grid that all tiles share: `lowest` is its corner and TileSize its step. The vertices
// are only viewed, so they must outlive the builder, and there must be at least one, since the
// bounds start from the first. Call SortIntoTiles, then Build for each of its entries.
class TileBuilder {
public:
    TileBuilder(std::span<const glm::vec3> vertices, const NavMeshSettings& settings)
        : vertices(vertices), settings(settings), lowest(vertices.front()), highest(vertices.front()) {
        for (const glm::vec3& vertex : vertices) {
            lowest = glm::min(lowest, vertex);
            highest = glm::max(highest, vertex);
        }
    }

    // Detour works out which tile a point lies in from this origin and size, so they must match
    // the grid that Rasterize uses. TileCount stays 0 for BuildNavMesh to count up.
    NavMeshFile::Header FileHeader() const {
        return {.Origin = {lowest.x, lowest.y, lowest.z}, .TileSize = TileSize()};
    }

    /// The vertex indices of the triangles that reach into each tile or its border.
    std::map<TileCoordinate, std::vector<int>> SortIntoTiles(std::span<const std::uint32_t> indices) const {
        // An ordered map, so that the tiles are written in the same order each time.
        std::map<TileCoordinate, std::vector<int>> tiles;
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const auto corners = indices.subspan(first, 3);
            const glm::vec3 &a = vertices[corners[0]], &b = vertices[corners[1]], &c = vertices[corners[2]];
            // Widened by the border, because a tile must also see what lies just outside it. With
            // the defaults the border is 3 m: a triangle from 94 m to 95 m along x covers 91 m to
            // 98 m and goes into tiles 0 and 1, if the ground extends that far.
            const auto [fromX, fromZ] = TileAt(glm::min(a, glm::min(b, c)) - Border());
            const auto [toX, toZ] = TileAt(glm::max(a, glm::max(b, c)) + Border());
            for (int x = fromX; x <= toX; ++x) {
                for (int z = fromZ; z <= toZ; ++z) {
                    std::vector<int>& tile = tiles[{x, z}];
                    tile.insert(tile.end(), corners.begin(), corners.end());
                }
            }
        }
        return tiles;
    }

    /// Empty when nothing in the tile is walkable.
    Bytes Build(TileCoordinate tile, const std::vector<int>& triangles) {
        const auto surface = Own<rcFreeCompactHeightfield>(rcAllocCompactHeightfield());
        FindWalkableSurface(tile, triangles, *surface);

        const auto outlines = Own<rcFreeContourSet>(rcAllocContourSet());
        // Recast counts this length in cells: 24 m at 0.5 m per cell makes 48.
        const int longestEdge = static_cast<int>(kMaxEdgeLength / settings.CellSize);
        Require(rcBuildContours(&context, *surface, kMaxEdgeErrorCells, longestEdge, *outlines), "trace the outlines");
        if (outlines->nconts == 0) return {};

        const auto polygons = Own<rcFreePolyMesh>(rcAllocPolyMesh());
        Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "make the polygons");
        if (polygons->npolys == 0) return {};
        // Polygon ids have room for no more than this in one tile, and NavMesh sets up Detour with
        // the same limit.
        Require(polygons->npolys <= NavMeshFile::kMaxPolygonsPerTile, "fit a tile's polygons; use smaller cells");
        // rcBuildPolyMesh leaves the flags for its caller to set.
        std::fill_n(polygons->flags, polygons->npolys, NavMeshFile::kWalkableFlag);

        const auto heights = Own<rcFreePolyMeshDetail>(rcAllocPolyMeshDetail());
        Require(rcBuildPolyMeshDetail(&context, *polygons, *surface, kHeightSampleCells * settings.CellSize,
                                      settings.MaxStep, *heights),
                "sample the heights");
        return Pack(tile, *polygons, *heights);
    }

private:
    float TileSize() const { return kTileCells * settings.CellSize; }
    int RadiusCells() const { return static_cast<int>(std::ceil(settings.AgentRadius / settings.CellSize)); }
    // Erosion also eats inwards from the edge of the height field, by up to the radius. The border
    // is 3 cells wider than that, so the false edge stays out of the tile itself.
    int BorderCells() const { return RadiusCells() + 3; }
    float Border() const { return static_cast<float>(BorderCells()) * settings.CellSize; }

    TileCoordinate TileAt(glm::vec3 point) const {
        // The clamp keeps a widened triangle from opening tiles beyond the ground: if the ground
        // ends at 95 m, then 98 m becomes 95 m and stays in tile 0. It also rules out negative
        // values, so the casts round down.
        const glm::vec3 tiles = (glm::clamp(point, lowest, highest) - lowest) / TileSize();
        return {static_cast<int>(tiles.x), static_cast<int>(tiles.z)};
    }

    void Rasterize(TileCoordinate tile, const std::vector<int>& triangles, int climb, rcHeightfield& field) {
        const glm::vec3 corner = lowest + glm::vec3(tile.first, 0, tile.second) * TileSize();
        // The extra metre below and above gives the field some height even when all the ground is
        // flat.
        const glm::vec3 from(corner.x - Border(), lowest.y - 1, corner.z - Border());
        const glm::vec3 to(corner.x + TileSize() + Border(), highest.y + 1, corner.z + TileSize() + Border());
        // The cells must cover the bounds above exactly: with the defaults 192 + 2 * 6 = 204 cells
        // of 0.5 m span 102 m, which is 96 m and two borders of 3 m.
        const int cells = kTileCells + 2 * BorderCells();
        Require(
            rcCreateHeightfield(&context, field, cells, cells, &from.x, &to.x, settings.CellSize, settings.CellHeight),
            "make the height field");

        const float* points = &vertices.front().x;
        const int pointCount = static_cast<int>(vertices.size());
        const int triangleCount = static_cast<int>(triangles.size() / 3);
        // Starts at 0, which is not walkable, and only triangles that face up and are flat enough
        // get marked. The others are still rasterized, so walls and steep slopes act as obstacles.
        std::vector<unsigned char> areas(triangleCount);
        rcMarkWalkableTriangles(&context, settings.MaxSlope, points, pointCount, triangles.data(), triangleCount,
                                areas.data());
        Require(rcRasterizeTriangles(&context, points, pointCount, triangles.data(), areas.data(), triangleCount, field,
                                     climb),
                "rasterize the triangles");
    }

    void FindWalkableSurface(TileCoordinate tile, const std::vector<int>& triangles, rcCompactHeightfield& surface) {
        // Rounded up so that the agent is not let in where it is too tall: 2.05 m at 0.1 m per
        // cell needs 21 cells. The step is rounded to the nearest cell instead, so 0.3 m gives 3
        // even if the division falls just short.
        const int headroom = static_cast<int>(std::ceil(settings.AgentHeight / settings.CellHeight));
        const int climb = static_cast<int>(std::lround(settings.MaxStep / settings.CellHeight));

        const auto field = Own<rcFreeHeightField>(rcAllocHeightfield());
        Rasterize(tile, triangles, climb, *field);
        // This filter makes low obstacles such as kerbs walkable, so it goes first. Run later, it
        // could bring back spans that the other two had ruled out as ledges or for lack of
        // headroom.
        rcFilterLowHangingWalkableObstacles(&context, climb, *field);
        rcFilterLedgeSpans(&context, headroom, climb, *field);
        rcFilterWalkableLowHeightSpans(&context, headroom, *field);

        Require(rcBuildCompactHeightfield(&context, headroom, climb, *field, surface), "compact the height field");
        // Shrinks the ground by the agent's radius, so that a path for the agent's centre keeps
        // its sides off the walls. It has to come before the regions, which are built from what is
        // left.
        Require(rcErodeWalkableArea(&context, RadiusCells(), surface), "keep clear of the walls");
        // Cells in the border are kept out of the regions, so the polygons end at the tile's edge
        // and meet those of the next tile. Layer regions need no distance field to be built first.
        Require(rcBuildLayerRegions(&context, surface, BorderCells(), kSmallestIslandCells), "find the regions");
    }

    Bytes Pack(TileCoordinate tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights) const {
        // Zeroed, so whatever is not set below stays off, such as off-mesh connections and the
        // bounding volume tree. The pointers are borrowed from `polygons` and `heights` for the
        // call only.
        dtNavMeshCreateParams source{};
        source.verts = polygons.verts;
        source.vertCount = polygons.nverts;
        source.polys = polygons.polys;
        source.polyAreas = polygons.areas;
        source.polyFlags = polygons.flags;
        source.polyCount = polygons.npolys;
        source.nvp = polygons.nvp;
        source.detailMeshes = heights.meshes;
        source.detailVerts = heights.verts;
        source.detailVertsCount = heights.nverts;
        source.detailTris = heights.tris;
        source.detailTriCount = heights.ntris;
        // These three are in metres, unlike the cell counts that the Recast steps take.
        source.walkableHeight = settings.AgentHeight;
        source.walkableRadius = settings.AgentRadius;
        source.walkableClimb = settings.MaxStep;
        source.tileX = tile.first;
        // Detour's second tile axis runs along z.
        source.tileY = tile.second;
        // Tracing the outlines has already taken the border off these bounds, so they are the
        // tile's own and not those passed in Rasterize.
        rcVcopy(source.bmin, polygons.bmin);
        rcVcopy(source.bmax, polygons.bmax);
        source.cs = settings.CellSize;
        source.ch = settings.CellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&source, &data, &size), "pack a tile");
        // Detour allocated the data, so dtFree must release it, which happens after the bytes are
        // copied into the result.
        const auto owned = Own<dtFree>(data);
        return {data, data + size};
    }

    std::span<const glm::vec3> vertices;
    NavMeshSettings settings;
    glm::vec3 lowest;
    glm::vec3 highest;
    // False turns off Recast's logging and timers.
    rcContext context{false};
};

}  // namespace

Bytes BuildNavMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                   const NavMeshSettings& settings) {
    const auto namesAVertex = [&](std::uint32_t index) { return index < vertices.size(); };
    // Must come before the builder is made: one valid index proves that there is a vertex, and the
    // builder looks vertices up without checking. Fewer than three indices pass here but give no
    // tiles, so the check for walkable ground throws.
    Require(!indices.empty() && std::ranges::all_of(indices, namesAVertex), "read the triangles");

    TileBuilder builder(vertices, settings);
    NavMeshFile::Header header = builder.FileHeader();
    Bytes tiles;
    for (const auto& [coordinate, triangles] : builder.SortIntoTiles(indices)) {
        const Bytes tile = builder.Build(coordinate, triangles);
        // Leaving a tile out needs no placeholder, because each tile's data holds its own
        // coordinates.
        if (tile.empty()) continue;
        Append(tiles, static_cast<std::uint32_t>(tile.size()));
        tiles.insert(tiles.end(), tile.begin(), tile.end());
        ++header.TileCount;
    }
    Require(header.TileCount > 0, "find any walkable ground");
    Require(header.TileCount <= NavMeshFile::kMaxTiles, "fit the tiles; use larger cells");

    // The header goes first in the file but is written last, when TileCount is known.
    Bytes file;
    Append(file, header);
    file.insert(file.end(), tiles.begin(), tiles.end());
    return file;
}

}  // namespace Ovyn
