/*
 * Bakes a car into a model and a template that places its loose panels, wheel colliders and hull,
 * and bakes props made of fittings alone. The model comes first, since the hull and the panels'
 * boxes are measured from its nodes. A drivable car gets a convex mesh drawn round its coarse
 * body, any other a box round that same hull.
 */
#include "bake/cars/Car.h"

#include "bake/cars/CarModel.h"
#include "bake/cars/Finishes.h"
#include "bake/cars/Fittings.h"

namespace Ovyn::Bake {
namespace {

constexpr float kHullClearance = 0.2f;  // m above the ground

/// A ball drawn tight round the coarse body.
Shape Hull(const ModelNode& car) {
    Shape body;
    car.Visit([&](const ModelNode& node, const Mat4& matrix) {
        if (!node.name.starts_with("Wheel")) body.Add(Merged(node.coarse).Transform(matrix));
    });
    const Vec3 size = body.Bounds().Size();
    // Each point of the ball picks the body vertex farthest in its direction. Dividing by the size
    // spreads these directions as if the body were as wide and high as it is long, so a long car
    // keeps corners all round. Many points pick the same vertex, hence the weld.
    Shape hull = Ellipsoid(Vec3(1), 12).Edit([&](Vertex& vertex) {
        const Vec3 direction = vertex.position / size;
        const auto reach = [direction](const Vertex& each) { return glm::dot(each.position, direction); };
        vertex = {.position = std::ranges::max(body.vertices, {}, reach).position};
        vertex.position.y = std::max(vertex.position.y, kHullClearance);
    });
    return hull.Weld();
}

Json BoxCollider(const Extent& extent) {
    return {{"Center", ToJson(extent.Centre())}, {"Size", ToJson(extent.Size())}};
}

Json BodyChildren(const Model& model, const Stance& stance) {
    Json children;
    // BuildCar puts the body first. A panel's shapes are already relative to its hinge, so its box
    // is too.
    for (const ModelNode& panel : model.root.children.front().children) {
        children["Body/" + panel.name] = {{"use", "Cars/Parts/" + panel.name},
                                          {"BoxCollider", BoxCollider(Merged(panel.surfaces).Bounds())}};
    }
    for (const WheelPlace& wheel : WheelPlaces(stance)) {
        children["Collider" + wheel.name]["WheelCollider"] = {{"Radius", ToJson(stance.wheel.radius)},
                                                              {"SuspensionDistance", ToJson(stance.travel)}};
    }
    return children;
}

}  // namespace

void BakeCar(const Recipe& recipe, Job& job) {
    const Model model = BuildCar(recipe, job);
    const std::string modelPath = "Cars/Models/" + job.Stem();
    job.WriteModel(modelPath, model);

    Json children = BodyChildren(model, Stance::Read(recipe["wheels"]));
    const Shape hull = Hull(model.root);
    if (recipe["drivable"].Flag()) {
        const std::string hullPath = "Cars/Hulls/" + job.Stem();
        job.WriteModel(hullPath, {.root = {.name = "Hull", .surfaces = {{"Hull", hull}}}});
        children["Hull"]["MeshCollider"] = {{"Mesh", hullPath + "#Hull"}, {"Convex", true}};
    } else {
        children["Hull"]["BoxCollider"] = BoxCollider(hull.Bounds());
    }
    job.WriteTemplate("Cars/Bodies/" + job.Stem(), {{"use", modelPath}, {"children", children}});
}

Model BuildProp(const Recipe& recipe, Job& job) {
    Bodywork pieces(recipe["looks"], {});
    AddFittings(recipe["fittings"], Detail::Fine, pieces);
    return {.root = {.name = job.Stem(), .surfaces = pieces.nodes.at("Trim")}, .finishes = LoadFinishes(job)};
}

void BakeProp(const Recipe& recipe, Job& job) {
    job.WriteModel(job.Name(), BuildProp(recipe, job));
}

}  // namespace Ovyn::Bake
