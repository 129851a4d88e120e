#pragma once

#include <string>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Ovyn {

/// Puts a navigation mesh to use while it is enabled. The object's transform plays no part.
class NavSurface : public Component {
public:
    std::shared_ptr<NavMesh> Mesh;
    /// Who the mesh was built for.
    std::string AgentType = "Car";
    /// The kind of ground, by a name that `Navigation::AreaMask` knows.
    std::string Area = "Walkable";

    static void Describe(Description<NavSurface>& type);

    void OnEnable() override;
    void OnDisable() override;
};

/// Queries over the surfaces in use.
namespace Navigation {

inline constexpr std::uint32_t kAllAreas = ~0u;

/// The bit of an area; none for a name that no surface can have.
std::uint32_t AreaMask(std::string_view area);
/// The first surface of that agent type within `areas`, else the first of any type; none otherwise.
const NavMesh* MeshFor(std::string_view agentType, std::uint32_t areas = kAllAreas);

std::optional<Vec3> Sample(const Vec3& point, float maxDistance, std::uint32_t areas = kAllAreas);
NavPath FindPath(const Vec3& from, const Vec3& to, std::uint32_t areas = kAllAreas);

}  // namespace Navigation
}  // namespace Ovyn
