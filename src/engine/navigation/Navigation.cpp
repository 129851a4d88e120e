/*
 * Keeps a list of the enabled navigation surfaces and picks the mesh that answers a query.
 * Surfaces enter and leave the list in OnEnable and OnDisable. Sample and FindPath name no agent
 * type and pass the question on to the mesh that MeshFor picks.
 */
#include "engine/navigation/Navigation.h"

namespace Ovyn {
namespace {

// An area's position here is its bit in a mask, so "Walkable" is 1 << 0 = 1.
constexpr std::string_view kAreas[] = {"Walkable"};

std::vector<Ref<NavSurface>> surfacesInUse;

}  // namespace

void NavSurface::Describe(Description<NavSurface>& type) {
    OVYN_FIELDS(type, Mesh, AgentType, Area);
}

void NavSurface::OnEnable() {
    surfacesInUse.emplace_back(this);
}

void NavSurface::OnDisable() {
    std::erase_if(surfacesInUse, [this](const Ref<NavSurface>& surface) { return surface.Get() == this; });
}

std::uint32_t Navigation::AreaMask(std::string_view area) {
    const auto found = std::ranges::find(kAreas, area);
    // An unknown name gives 0, which matches no mask, so MeshFor passes over a surface with such
    // an area.
    return found == std::end(kAreas) ? 0 : 1u << (found - std::begin(kAreas));
}

// Prefers the first surface made for this agent type and otherwise falls back on the first with a
// fitting area; null if there is none. The mesh is borrowed from its surface, so ask again for
// each query instead of keeping the pointer.
const NavMesh* Navigation::MeshFor(std::string_view agentType, std::uint32_t areas) {
    const NavMesh* ofAnyType = nullptr;
    for (const NavSurface* surface : surfacesInUse) {
        if (!surface || !surface->Mesh || (AreaMask(surface->Area) & areas) == 0) continue;
        if (surface->AgentType == agentType) return surface->Mesh.get();
        if (!ofAnyType) ofAnyType = surface->Mesh.get();
    }
    return ofAnyType;
}

std::optional<Vec3> Navigation::Sample(const Vec3& point, float maxDistance, std::uint32_t areas) {
    const NavMesh* mesh = MeshFor({}, areas);
    return mesh ? mesh->Sample(point, maxDistance) : std::nullopt;
}

NavPath Navigation::FindPath(const Vec3& from, const Vec3& to, std::uint32_t areas) {
    const NavMesh* mesh = MeshFor({}, areas);
    return mesh ? mesh->FindPath(from, to) : NavPath();
}

}  // namespace Ovyn
