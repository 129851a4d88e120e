/*
 * Places mirrors, handles, exhausts and plates by casting rays at the car's skin, so that a recipe
 * can leave out the coordinate that the body's shape decides. The constructor merges whatever the
 * bodywork holds at that moment into the ray target, so the skin must be complete by then, and
 * parts added later are not hit. The shapes built at the hit points go to the bodywork, while
 * anchors become children of the car node.
 */
#include "bake/cars/Accessories.h"

#include "bake/kit/Solids.h"

namespace Ovyn::Bake {
namespace {

// Metres that a ray starts outside the point it is aimed through. It may run twice as far, so it
// starts clear of the body and reaches just as far beyond the point.
constexpr float kProbeDistance = 10;

Shape AllOf(const Bodywork& bodywork) {
    Shape all;
    for (const auto& [name, surfaces] : bodywork.nodes) all.Add(Merged(surfaces));
    return all;
}

Shape Unskinned(Shape shape) {
    return shape.Edit([](Vertex& vertex) { vertex.uv = kPlainSkinSpot; });
}

/// A housing that is flat behind and domed in front, tapering outward.
Shape MirrorHousing(Vec3 size) {
    // Here outward runs from 0 at the inner edge to 1 at the outer edge, where the height shrinks
    // to 80% and the front is drawn back by 3 cm. The clamp at 40% of the depth cuts the back
    // flat, and AddMirrors sets the glass 2 mm behind that plane.
    return RoundedBox(size, size.z * 0.45f, 2).Edit([size](Vertex& vertex) {
        const float outward = vertex.position.x / size.x + 0.5f;
        vertex.position.y *= 1 - 0.2f * outward;
        vertex.position.z = std::max(vertex.position.z - 0.03f * outward * outward, -size.z * 0.4f);
    });
}

}  // namespace

Accessories::Accessories(const Recipe& recipe, const BodyLines& lines, Bodywork& bodywork, ModelNode& car)
    : recipe(recipe), lines(lines), bodywork(bodywork), car(car), skin(AllOf(bodywork)) {}

RayHit Accessories::Probe(Vec3 through, Vec3 direction, const Recipe& blamed) const {
    const auto hit = skin.Cast(through - direction * kProbeDistance, direction, 2 * kProbeDistance);
    if (!hit) blamed.Fail("lies beside the body");
    return *hit;
}

void Accessories::AddMirrors() {
    const Recipe mirrors = recipe["mirrors"];
    const float z = mirrors["at"].Number();
    const Vec3 size = mirrors["size"].Vector3();
    const Vec3 foot = Probe({0, lines.belt(z) - 0.005f, z}, -kRight, mirrors["at"]).point;
    // A housing of 0.2 by 0.12 has its centre 0.13 out from the foot and 0.095 above it, which
    // leaves 3 cm beside and 3.5 cm below it for the arm.
    const Vec3 centre = foot + Vec3(0.03f + size.x / 2, 0.035f + size.y / 2, -0.02f);
    const Vec3 elbow = foot + Vec3(0.07f, 0.015f, -0.01f);

    bodywork.AddPair(Unskinned(MirrorHousing(size)).Move(centre), bodywork.LookName(mirrors["look"]), "DoorRight");
    bodywork.AddPair(Tube({foot - kRight * 0.02f, elbow, centre}, 0.024f, 0.018f, 6), "plastic", "DoorRight");
    const Vec2 pane = Vec2(size) * Vec2(0.36f, 0.28f);
    // The outer edge is 80% as high as the inner one, to follow the housing's taper.
    const Outline outline{-pane, {-pane.x, pane.y}, {pane.x, pane.y * 0.8f}, {pane.x, -pane.y * 0.8f}};
    bodywork.AddPair(Polygon(outline).Move(centre - kForward * (size.z * 0.4f + 0.002f)), "chrome", "DoorRight");
}

void Accessories::AddHandles() {
    const Recipe handles = recipe["handles"];
    const std::string look = bodywork.LookName(handles["look"]);
    // Only the first handle goes to the door; those after it go to the body, so the order of the
    // recipe's list matters.
    std::string panel = "DoorRight";
    for (const Recipe& place : handles["at"].Items()) {
        const float z = place.Number();
        const RayHit hit = Probe({0, lines.belt(z) - handles["drop"].Positive(), z}, -kRight, place);
        const Vec3 facing = EulerToward(-hit.normal);
        const Outline cup{{-0.06f, 0}, {-0.04f, 0.022f}, {0.04f, 0.022f},
                          {0.06f, 0},  {0.04f, -0.03f},  {-0.04f, -0.03f}};
        bodywork.AddPair(Polygon(cup).Turn(facing).Move(hit.point + hit.normal * 0.005f), "plastic", panel);
        Shape grip = Unskinned(RoundedBox({0.19f, 0.028f, 0.03f}, 0.012f));
        // The grip is 3 cm deep and centred 12 mm out, so its back sinks 3 mm into the skin.
        bodywork.AddPair(grip.Turn(facing).Move(hit.point + hit.normal * 0.012f), look, panel);
        panel = "Body";
    }
}

void Accessories::AddExhausts() {
    const Recipe exhausts = recipe["exhausts"];
    const Vec2 place = exhausts["at"].Vector2();
    const float radius = exhausts["radius"].Positive();
    const Vec3 mouth = Probe({place, 0}, kForward, exhausts["at"]).point - kForward * 0.045f;
    const Vec3 stretch(exhausts["stretch"].Or(1).Positive(), 1, 1);
    for (int pipe = 0; pipe < exhausts["pipes"].Whole(0, 2); ++pipe) {
        // The second pipe lies 2.2 radii nearer the middle: at a radius of 0.03 that is 66 mm,
        // which leaves a gap of 6 mm when the stretch is 1.
        const Vec3 at = mouth - kRight * (2.2f * radius * static_cast<float>(pipe));
        // The stretch must come before the move, or it would shift the pipe sideways as well as
        // widen it.
        const auto lay = [&](Shape shape) { return shape.Turn({-90, 0, 0}).Scale(stretch).Move(at); };
        bodywork.AddPair(lay(Lathe({{radius, -0.2f}, {radius, 0}, {radius * 0.8f, 0}}, 12)), "chrome");
        bodywork.AddPair(lay(Lathe({{radius * 0.8f, 0}, {0, -0.012f}}, 12)), "shadow");
    }
    // Both anchors are added even if the recipe asks for no pipes.
    car.AddChild("ExhaustLeft", mouth * Vec3(-1, 1, 1), {0, 180, 0});
    car.AddChild("ExhaustRight", mouth, {0, 180, 0});
}

void Accessories::AddPlate(const std::string& anchor, const Recipe& height, float outward) {
    constexpr float kHalfHeight = 0.07f;
    float furthest = 0;
    // Probing at the plate's lower edge, middle and upper edge finds the part of a sloping bumper
    // that sticks out most. The factor outward turns the rear's negative z into a positive reach,
    // so one maximum serves both ends.
    for (const float dy : {-kHalfHeight, 0.0f, kHalfHeight}) {
        const RayHit hit = Probe({0, height.Number() + dy, 0}, kForward * -outward, height);
        furthest = std::max(furthest, hit.point.z * outward);
    }
    const Vec3 face(0, height.Number(), (furthest + 0.012f) * outward);
    const Vec3 facing(0, outward > 0 ? 180 : 0, 0);
    car.AddChild(anchor, face + kForward * (0.008f * outward), facing);

    // A car that gets no real plate shows this blank one.
    bodywork.Add(Box({0.3f, 0.1f, 0.08f}).Move({0, 0, 0.04f}).Turn(facing).Move(face), "plate");
    for (const float x : {-0.11f, -0.07f, -0.01f, 0.03f, 0.07f, 0.11f}) {
        const Outline figure{{-0.012f, -0.026f}, {-0.012f, 0.026f}, {0.012f, 0.026f}, {0.012f, -0.026f}};
        bodywork.Add(Polygon(figure).Move({x, 0, -0.002f}).Turn(facing).Move(face), "plastic");
    }
}

void Accessories::AddPlates() {
    AddPlate("PlateFront", recipe["plates"]["front"], 1);
    AddPlate("PlateRear", recipe["plates"]["rear"], -1);
}

void Accessories::MarkGlassLabel(const std::string& anchor, const GlassSpan& span, float outward) {
    const float station = glm::mix(span.foot, span.head, 0.5f);
    // The loft bows the glass fully at its foot and by half at its head, so the middle gets 0.75
    // of the bow, and the line from foot to head loses half a bow.
    const Vec3 middle(0, lines.top(station), station + span.bow * 0.75f);
    const Vec3 along(0, lines.top(span.head) - lines.top(span.foot), span.head - span.foot - span.bow / 2);
    // On the windscreen this line leans back and the cross product points up and forward. On the
    // rear window it leans forward and the product points down, so an outward of -1 turns it
    // round.
    const Vec3 normal = Unit(glm::cross(kRight, along)) * outward;
    // The ray starts 8 cm outside the estimated middle and ends 12 cm beyond it. A miss is no
    // error here: the estimate is used instead.
    const auto hit = skin.Cast(middle + normal * 0.08f, -normal, 0.2f);
    car.AddChild(anchor, (hit ? hit->point : middle) + normal * 0.012f, EulerToward(-normal));
}

void Accessories::MarkDriverAnchors() {
    const Stance& stance = lines.stance;
    const float cowl = lines.windscreen.foot + lines.windscreen.bow;
    const float roof = glm::mix(lines.windscreen.head, lines.rearWindow.head, 0.4f);
    const float side = lines.halfWidth(stance.axles.front());
    const float rear = Probe({0, recipe["plates"]["rear"].Number(), 0}, kForward, recipe["plates"]["rear"]).point.z;

    MarkGlassLabel("GlassTextFront", lines.windscreen, 1);
    MarkGlassLabel("GlassTextRear", lines.rearWindow, -1);
    car.AddChild("HoodCamera", {0, lines.top(lines.windscreen.foot) + 0.3f, cowl - 0.1f}, {4, 0, 0});
    car.AddChild("WheelCamera", {-side - 0.35f, stance.wheel.radius + 0.25f, stance.axles.front() - 1.5f});
    car.AddChild("GetOut", {-side - 1, 0, roof});
    // Without a hitch in the recipe, the anchor lies 15 cm behind the body at the height of the
    // rear plate.
    car.AddChild("Hitch", recipe["hitch"] ? recipe["hitch"].Vector3() : Vec3(0, 0.45f, rear - 0.15f));
    car.AddChild("CrownPoint", {0, lines.top(roof) + 0.2f, roof});
}

}  // namespace Ovyn::Bake
