#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Ovyn {

/// Who a navigation mesh is built for, and how finely. Lengths in metres.
struct NavMeshSettings {
    float AgentRadius = 1.5f;  ///< kept clear of every wall and edge
    float AgentHeight = 2.0f;
    float MaxStep = 0.3f;
    float MaxSlope = 25.0f;  ///< degrees
    float CellSize = 0.5f;   ///< building takes time in proportion to the area over the square of this
    float CellHeight = 0.1f;
};

/// Builds the contents of a `navigation/<name>.nav` file from world-space triangles (engine axes, clockwise seen from
/// above for ground). Tiles that no triangle touches cost nothing, so pass only the ground that cars should use and the
/// obstacles on it. The same input gives the same bytes. Throws std::runtime_error when nothing is walkable.
std::vector<std::uint8_t> BuildNavMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                                       const NavMeshSettings& settings = {});

}  // namespace Ovyn
