/*
 * Fills a car with seats, a dashboard, an engine block and a steering wheel, and lines the body
 * with a dark inner skin. AddCabin derives the places from the body lines alone, and adds the
 * right-hand seats together with their mirror images. AddLining works from a coarse bodywork that
 * must already hold its panels, and writes only to the other one.
 */
#include "bake/cars/Cabin.h"

#include "bake/cars/Simplify.h"
#include "bake/kit/Solids.h"

namespace Ovyn::Bake {
namespace {

constexpr float kHipsBelowRoof = 0.98f;
constexpr float kHipsBehindCowl = 1.05f;
constexpr float kRowSpacing = 0.85f;
constexpr float kLiningDepth = 0.025f;
constexpr float kSteeringWheelSeenWithin = 15;

/// The hips rest on the origin.
Shape Seat() {
    Shape back = RoundedBox({0.46f, 0.62f, 0.13f}, 0.06f).Move({0, 0.3f, 0});
    back.Add(RoundedBox({0.23f, 0.16f, 0.1f}, 0.045f).Move({0, 0.71f, 0.02f}));
    // Only the backrest and headrest lean back; the cushion is added after the turn, so it stays
    // level with its top at the hips.
    return back.Turn({-15, 0, 0}).Move({0, 0, -0.14f}).Add(Box({0.46f, 0.12f, 0.48f}).Move({0, -0.06f, 0.12f}));
}

Shape SteeringWheel() {
    Shape wheel = Torus(0.165f, 0.034f, 14, 4).Turn({90, 0, 0});
    return wheel.Add(Box({0.32f, 0.06f, 0.03f})).Add(Box({0.06f, 0.16f, 0.03f}).Move({0, -0.08f, 0}));
}

Shape Dashboard(const BodyLines& lines) {
    const float z = lines.windscreen.foot;
    const float width = 2 * lines.halfWidth(z) - 0.3f;
    return RoundedBox({width, 0.3f, 0.6f}, 0.08f).Move({0, lines.belt(z) - 0.13f, z - 0.15f});
}

Shape Engine(const BodyLines& lines) {
    const float z = std::max(lines.stance.axles.front(), lines.windscreen.foot + 0.4f);
    // The block's top lies 7 cm below the belt line, measured at its front edge.
    return Box({0.6f, 0.3f, 0.5f}).Move({0, lines.belt(z + 0.25f) - 0.22f, z});
}

}  // namespace

void AddCabin(const BodyLines& lines, Bodywork& bodywork, ModelNode& car) {
    const float cowl = lines.windscreen.foot;
    const float z = std::min(cowl - kHipsBehindCowl, lines.windscreen.head - 0.3f);
    // A roof at 1.4 puts the hips at 0.42; under a low roof they stop 14 cm above the sill.
    const Vec3 hips(lines.halfWidth(z) * 0.39f, std::max(lines.top(z) - kHipsBelowRoof, lines.sill(z) + 0.14f), z);

    bodywork.AddPair(Seat().Move(hips), "seat");
    // A second row is added only if its hips lie no more than 15 cm behind the rear window's head.
    if (z - kRowSpacing > lines.rearWindow.head - 0.15f) {
        bodywork.AddPair(Seat().Move(hips - Vec3(0, 0.04f, kRowSpacing)), "seat");
    }
    bodywork.Add(Dashboard(lines), "plastic");
    bodywork.Add(Engine(lines), "plastic");
    bodywork.Add(SteeringWheel(), "steeringWheel");

    ModelNode& wheel = car.AddChild("SteeringWheel", {-hips.x, lines.belt(cowl) - 0.06f, cowl - 0.56f}, {20, 0, 0});
    // Takes the wheel out of the bodywork, so that it is drawn about its own node's origin. The
    // steeringWheel look must name the node SteeringWheel, or there is nothing to extract.
    wheel.surfaces = std::move(bodywork.nodes.extract("SteeringWheel").mapped());
    wheel.extras["MeshRenderer"] = {{"DrawDistance", kSteeringWheelSeenWithin}, {"CastShadows", false}};
    car.AddChild("Seat", hips * Vec3(-1, 1, 1));
}

void AddLining(const BodyLines& lines, const Bodywork& coarse, Bodywork& bodywork) {
    Shape lining = Merged(coarse.nodes.at("Body"));
    for (const char* panel : {"DoorLeft", "DoorRight", "Trunk", "BumperFront", "BumperRear"}) {
        // Only detachable panels have nodes of their own; the others are already part of Body.
        if (coarse.nodes.contains(panel)) lining.Add(Merged(coarse.nodes.at(panel)));
    }
    // Moves each point 25 mm inward along its normal and resets everything else about the vertex.
    lining.Edit([](Vertex& vertex) { vertex = {.position = vertex.position - vertex.normal * kLiningDepth}; });
    Simplify(lining.Smooth(180), kLiningDepth / 4);
    std::erase_if(lining.triangles, [&](const Triangle& face) {
        const auto touchesArch = [&](int corner) {
            const Vec3 point = lining.vertices[face[corner]].position;
            return lines.OutsideArches(point.z, point.y) < kLiningDepth;
        };
        // Faces with two or more corners at an arch are dropped, which keeps the lining out of the
        // wheel openings.
        return touchesArch(0) + touchesArch(1) + touchesArch(2) >= 2;
    });
    // Flipped, because the lining is seen from inside the car.
    bodywork.Add(lining.Weld().Flip(), "shadow");
}

}  // namespace Ovyn::Bake
