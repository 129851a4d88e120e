/*
 * Builds the node tree of a car or trailer with shapes for near and for afar. Fittings, coachwork
 * and accessories first gather by node and material in two Bodyworks, still in car space. These
 * are then thinned out, shaded and measured for anchors, and at last moved into mesh nodes. That
 * move empties the fine Bodywork, so whatever reads its shapes has to run before it.
 */
#include "bake/cars/CarModel.h"

#include "bake/cars/Accessories.h"
#include "bake/cars/Cabin.h"
#include "bake/cars/Coachwork.h"
#include "bake/cars/Finishes.h"
#include "bake/cars/Fittings.h"
#include "bake/cars/Simplify.h"
#include "bake/cars/Wheels.h"

namespace Ovyn::Bake {
namespace {

constexpr float kBrakeDiskSeenWithin = 20;
constexpr float kLightBeforeLens = 0.04f;
constexpr float kFineTolerance = 0.0007f;  // m
constexpr float kCoarseTolerance = 0.003f;
constexpr OcclusionOptions kOcclusion{.reach = 0.5f, .strength = 0.75f, .rays = 16};

constexpr struct {
    const char* anchor;
    const char* lenses;
    Vec2 corner;  ///< the signs of x and z; x is 0 for one light between both lenses
} kLights[] = {
    {"HeadLightLeft", "HeadLamps", {-1, 1}},
    {"HeadLightRight", "HeadLamps", {1, 1}},
    {"BrakeLightLeft", "BrakeLamps", {-1, -1}},
    {"BrakeLightRight", "BrakeLamps", {1, -1}},
    {"ReverseLight", "ReverseLamps", {0, -1}},
    {"IndicatorFrontLeft", "IndicatorLampsLeft", {-1, 1}},
    {"IndicatorFrontRight", "IndicatorLampsRight", {1, 1}},
    {"IndicatorRearLeft", "IndicatorLampsLeft", {-1, -1}},
    {"IndicatorRearRight", "IndicatorLampsRight", {1, -1}},
};

std::set<std::string> ReadDetachable(const Recipe& recipe) {
    std::set<std::string> names;
    for (const Recipe& name : recipe["detachable"].Items()) names.emplace(name.Choice(kDetachablePanels).name);
    return names;
}

/// The middle of the lenses at one corner of the car; nothing when it has none.
std::optional<Vec3> LensMiddle(const Shape& lenses, Vec2 corner) {
    Extent extent;
    for (const Vertex& vertex : lenses.vertices) {
        // An x sign of 0 lets both sides through, so the middle of two reverse lamps falls between
        // them. The z test is strict and parts front from rear.
        if (vertex.position.x * corner.x >= 0 && vertex.position.z * corner.y > 0) extent.Include(vertex.position);
    }
    // An extent that has taken in no point has a negative size; a single point gives 0 and still
    // counts.
    if (extent.Size().x < 0) return {};
    return extent.Centre();
}

class CarBuilder {
public:
    CarBuilder(const Recipe& recipe, Job& job)
        : recipe(recipe),
          job(job),
          stance(Stance::Read(recipe["wheels"])),
          isDrivable(recipe["drivable"].Flag()),
          detail(isDrivable ? Detail::Fine : Detail::Light),
          fine(recipe["looks"], ReadDetachable(recipe)),
          coarse(fine) {}

    Model Build(bool wholeWheels) {
        AddFittings(recipe["fittings"], detail, fine);
        AddFittings(recipe["fittings"], Detail::Coarse, coarse);
        if (recipe["lines"]) AddBody(BodyLines::Read(recipe));
        // Thinning comes before shading, so that shade is worked out only for the corners that
        // stay.
        SpareTriangles();
        ShadeHollows();
        if (isDrivable) AddLining(BodyLines::Read(recipe), coarse, fine);
        MarkAnchors();
        // The recipe decides, or else a car that isn't drivable gets whole wheels. The caller can
        // force them on but not off.
        AddWheels(recipe["wheels"]["whole"].Or(!isDrivable).Flag() || wholeWheels);
        AddMeshNodes();
        return {.root = std::move(car), .finishes = Finishes()};
    }

private:
    void AddBody(const BodyLines& lines) {
        Coachwork(recipe, lines, detail, fine).Build();
        Coachwork(recipe, lines, Detail::Coarse, coarse).Build();
        Accessories accessories(recipe, lines, fine, car);
        accessories.AddMirrors();
        accessories.AddHandles();
        accessories.AddPlates();
        if (!isDrivable) return;
        accessories.AddExhausts();
        accessories.MarkDriverAnchors();
        AddCabin(lines, fine, car);
    }

    /// Cutting leaves many needless corners. Paint keeps them, evenly spread as dents and reflections need them.
    void SpareTriangles() {
        for (auto& [node, surfaces] : fine.nodes) {
            for (auto& [material, shape] : surfaces) {
                if (material != kPaintMaterial) Simplify(shape, kFineTolerance);
            }
        }
        for (auto& [node, surfaces] : coarse.nodes) {
            for (auto& [material, shape] : surfaces) Simplify(shape, kCoarseTolerance);
        }
    }

    /// Only the ground shades the car: small parts would leave blots on the large triangles round them.
    void ShadeHollows() {
        const RayCaster ground(Box({20, 0.01f, 20}));
        for (Bodywork* bodywork : {&fine, &coarse}) {
            for (auto& [node, surfaces] : bodywork->nodes) {
                for (auto& [material, shape] : surfaces) Occlude(shape.Weld(), ground, kOcclusion);
            }
        }
    }

    void MarkAnchors() {
        Extent body;
        for (const auto& [node, surfaces] : coarse.nodes) {
            for (const Vertex& vertex : Merged(surfaces).vertices) body.Include(vertex.position);
        }
        car.AddChild("CentreOfMass", {0, stance.wheel.radius * 1.1f, 0});
        car.AddChild("FrontSensor", {0, 0.6f, body.high.z + 0.15f});
        if (!recipe["lines"]) car.AddChild("Hitch", recipe["hitch"].Vector3());

        for (const auto& light : kLights) {
            // A car without such lamps simply has no anchor for them. Once the lamps exist, each
            // corner listed for them needs a lens: left indicators at the front but not at the
            // rear fail.
            if (!fine.nodes.contains(light.lenses)) continue;
            const auto lens = LensMiddle(Merged(fine.nodes.at(light.lenses)), light.corner);
            if (!lens) recipe["patches"].Fail(std::string("have no lens for ") + light.anchor);
            const Vec3 outward = kForward * light.corner.y;
            car.AddChild(light.anchor, *lens + outward * kLightBeforeLens, EulerToward(outward));
        }
    }

    void AddWheels(bool whole) {
        const Surfaces near = WholeWheel(recipe["wheels"], job, detail);
        const Surfaces far = WholeWheel(recipe["wheels"], job, Detail::Coarse);
        for (const auto& [name, centre] : WheelPlaces(stance)) {
            // A wheel collider's suspension reaches down from its node. Raised by half the travel,
            // it lets the wheel sit midway: with 0.2 m of travel the node lies 0.1 m above the
            // wheel's centre.
            car.AddChild("Collider" + name, centre + kUp * (stance.travel / 2));
            // One wheel model serves both sides, turned round for the left.
            ModelNode& wheel = car.AddChild("Wheel" + name, centre, {0, centre.x < 0 ? 180 : 0, 0});
            if (whole) {
                wheel.surfaces = near;
                wheel.coarse = far;
                continue;
            }
            ModelNode& disk = wheel.AddChild("BrakeDisk");
            disk.scale = Vec3(stance.wheel.rimDiameter * 1.2f);
            disk.surfaces["BrakeDisk"] = BrakeDisk();
            disk.extras["MeshRenderer"] = {{"DrawDistance", kBrakeDiskSeenWithin}};
        }
    }

    ModelNode TakeMeshNode(const std::string& name, Vec3 origin) {
        ModelNode node{.name = name, .position = origin, .surfaces = std::move(fine.nodes.extract(name).mapped())};
        for (auto& [material, shape] : node.surfaces) {
            // Both meshes must list the same materials, so one triangle stands in for what vanishes from afar.
            Shape& far = node.coarse[material] = coarse.nodes[name][material];
            if (far.triangles.empty()) far = Shape{shape.vertices, {shape.triangles.front()}};
            shape.Move(-origin);
            far.Weld().Move(-origin);
            if (name == "Glass") far.Edit([](Vertex& vertex) { vertex.colour.a = 1; });  // no cabin behind it
        }
        return node;
    }

    /// The body comes first and the panels hang below it, which makes its paint the car's first paint slot.
    void AddMeshNodes() {
        // The body stays at the car's origin, so a panel's place in car space also holds below it.
        ModelNode& body = car.children.emplace_front(TakeMeshNode("Body", Vec3(0)));
        for (const auto& panel : kDetachablePanels) {
            const std::string name(panel.name);
            if (!fine.nodes.contains(name)) continue;
            // The hood's hinge is (0, 1, -1). With bounds from 0.7 to 0.9 in y and from 1 to 2 in
            // z, its origin gets y = 0.8 + 0.1 = 0.9 and z = 1.5 - 0.5 = 1, the upper rear edge.
            const Extent bounds = Merged(fine.nodes.at(name)).Bounds();
            body.children.push_back(TakeMeshNode(name, bounds.Centre() + bounds.Size() * panel.hinge / 2.0f));
        }
        // The name is copied because TakeMeshNode removes the entry that owns the key and still
        // reads the name afterwards.
        while (!fine.nodes.empty())
            car.children.push_back(TakeMeshNode(std::string(fine.nodes.begin()->first), Vec3(0)));
    }

    std::map<std::string, Finish> Finishes() const {
        std::map<std::string, Finish> finishes = LoadFinishes(job);
        finishes.at(kPaintMaterial).colour = recipe["paint"].Colour();
        return finishes;
    }

    const Recipe& recipe;
    Job& job;
    // Members are set up in this order: the detail needs isDrivable, and coarse copies the fine
    // Bodywork while it is still empty, to share its looks and detachable panels.
    Stance stance;
    bool isDrivable;
    Detail detail;
    Bodywork fine;
    Bodywork coarse;
    ModelNode car{.name = job.Stem()};
};

}  // namespace

// The first axle is the front one, and three is the most that have names. A single axle therefore
// counts as Front. Left wheels lie at negative x.
std::vector<WheelPlace> WheelPlaces(const Stance& stance) {
    const std::string axleNames[] = {"Front", "Rear", "Extra"};
    std::vector<WheelPlace> places;
    for (size_t axle = 0; axle < stance.axles.size(); ++axle) {
        places.push_back({axleNames[axle] + "Left", {-stance.halfTrack, stance.wheel.radius, stance.axles[axle]}});
        places.push_back({axleNames[axle] + "Right", {stance.halfTrack, stance.wheel.radius, stance.axles[axle]}});
    }
    return places;
}

Model BuildCar(const Recipe& recipe, Job& job, bool wholeWheels) {
    return CarBuilder(recipe, job).Build(wholeWheels);
}

}  // namespace Ovyn::Bake
