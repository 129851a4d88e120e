#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace Ovyn {

enum class PathStatus {
    Complete,
    Partial,  ///< It ends as near the goal as can be reached.
    Invalid,
};

struct NavPath {
    std::vector<Vec3> Corners;  ///< from the start to the end, both included
    PathStatus Status = PathStatus::Invalid;
};

/// The ground that agents may cross, in world space: `navigation/<path>.nav`, made by BuildNavMesh.
class NavMesh : public Asset {
public:
    static constexpr std::string_view kFolder = "navigation", kExtension = ".nav";
    /// How far the start of a path may lie from the mesh, in metres: a car that scrapes a wall is off its edge.
    static constexpr float kStartReach = 5;

    /// Throws std::runtime_error for bytes that are no navigation mesh.
    explicit NavMesh(std::span<const std::uint8_t> bytes);
    ~NavMesh() override;
    static std::shared_ptr<NavMesh> LoadFile(const std::filesystem::path& file);

    /// The nearest point of the mesh within `maxDistance`.
    std::optional<Vec3> Sample(const Vec3& point, float maxDistance) const;
    NavPath FindPath(const Vec3& from, const Vec3& to) const;

private:
    struct Detour;

    std::unique_ptr<Detour> detour;
};

}  // namespace Ovyn
