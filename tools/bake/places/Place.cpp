/*
 * Runs the whole bake of a place or of a library of props. For a place, the order carries the
 * data: the ground's colliders shape the dunes, the dunes then guide the scenery and markers
 * through the shared Site, and the navigation mesh and preview are made from the finished Scenery.
 * For a library, every prop is read, but models are written just for the loose ones.
 */
#include "bake/places/Place.h"

#include "bake/places/Markers.h"
#include "bake/places/Part.h"
#include "bake/places/Preview.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace Ovyn::Bake {
namespace {

PropLibrary LoadProps(const Recipe& recipe, Job& job) {
    PropLibrary props;
    for (const Recipe& library : recipe["libraries"].Items()) props.Add(job.LoadRecipe(library.Text())["props"]);
    // The recipe's own props join those of the libraries; a name used in both fails.
    props.Add(recipe["props"]);
    return props;
}

void WriteNavigation(const Recipe& recipe, const Scenery& scenery, Vec3 origin, Job& job) {
    Shape ground;
    for (const Recipe& solid : recipe["solids"].Items(1)) ground.Add(scenery.Collider(solid.Choice(kSolids)));

    std::vector<Vec3> positions;
    positions.reserve(ground.vertices.size());
    std::vector<std::uint32_t> indices;
    // The scenery is built around zero while the layout puts it at the origin, so the mesh is
    // moved to match.
    for (const Vertex& vertex : ground.vertices) positions.push_back(vertex.position + origin);
    for (const Triangle& triangle : ground.triangles)
        indices.insert(indices.end(), {triangle.x, triangle.y, triangle.z});
    const std::vector<std::uint8_t> bytes =
        BuildNavMesh(positions, indices, {.AgentRadius = recipe["clearance"].Positive()});
    job.Write("navigation/" + job.Stem() + ".nav", std::string(bytes.begin(), bytes.end()));
}

}  // namespace

void BakePlace(const Recipe& recipe, Job& job) {
    PropLibrary props = LoadProps(recipe, job);
    const Routes routes(recipe["routes"]);
    Scenery scenery;
    Site site;

    // The dunes make way for the ground, and the scenery stands on both.
    for (const Recipe& part : recipe["ground"].Items(1)) Part(part, routes, props).Build(scenery, site);
    // Declared outside the condition because site keeps a pointer to it until the markers are
    // done.
    std::optional<Dunes> dunes;
    if (recipe["dunes"]) {
        // The paving is whatever the ground has made solid as asphalt by now.
        site.dunes = &dunes.emplace(recipe["dunes"], scenery.Collider(kAsphalt));
        const Shape sand = dunes->Surface();
        scenery.Draw(sand, "Sand", kRanges.back());
        scenery.Collide(sand, kSand);
    }
    // Random placements draw from the one Dice in site, so adding one can change those that come
    // after it.
    for (const Recipe& part : recipe["scenery"].Items()) Part(part, routes, props).Build(scenery, site);

    const std::string model = "Scenery/" + job.Stem();
    const Vec3 origin = AtHeight(recipe["origin"].Vector2(), 0);
    Json layout{{"use", model}, {"position", ToJson(origin)}};
    for (const auto& [name, markers] : recipe["markers"].Members()) {
        // Positions stay relative to the place, whose layout carries the origin.
        layout["children"][name] = BuildMarkers(markers, routes, site);
    }
    job.WriteModel(model, scenery.ToModel());
    job.WriteTemplate("Layouts/" + job.Stem(), layout);
    if (recipe["navigation"]) WriteNavigation(recipe["navigation"], scenery, origin, job);
    if (recipe["preview"])
        job.WriteImage("Maps/" + job.Stem(), PhotographPlace(recipe["preview"], scenery.AsOneMesh(), job));
}

void BakeProps(const Recipe& recipe, Job& job) {
    PropLibrary props = LoadProps(recipe, job);
    // The part is dropped at once; reading it is what brings mistakes in the recipe to light.
    for (const auto& [name, prop] : recipe["props"].Members()) Part(prop, Routes(), props);

    for (const Recipe& name : recipe["loose"].Items()) {
        // Starting afresh keeps the props out of each other's models and gives them no dunes.
        Scenery scenery;
        Site site;
        props.Find(name)->Build(scenery, site);
        job.WriteModel("Scenery/" + name.Text(), {.root = {.name = name.Text(), .surfaces = scenery.AsOneMesh()}});
    }
}

}  // namespace Ovyn::Bake
