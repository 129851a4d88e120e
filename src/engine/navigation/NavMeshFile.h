#pragma once

#include <cstdint>

/// The layout of a `.nav` file: one Header, then for each tile its size in bytes (32 bits) and its Detour data.
namespace Ovyn::NavMeshFile {

constexpr std::uint32_t kMagic = 0x564E564F;  // "OVNV"
constexpr std::uint32_t kVersion = 1;

/// Detour shares 22 bits of a polygon's id between the tile and the polygon within it.
constexpr int kMaxTiles = 1 << 12;
constexpr int kMaxPolygonsPerTile = 1 << 10;

/// The flag of every polygon; queries ignore polygons without flags.
constexpr std::uint16_t kWalkableFlag = 1;

struct Header {
    std::uint32_t Magic = kMagic;
    std::uint32_t Version = kVersion;
    std::uint32_t TileCount = 0;
    float Origin[3] = {};
    float TileSize = 0;
};

}  // namespace Ovyn::NavMeshFile
