/*
 * Cuts the shell along the borders of panels, wheel arches and windows, and adds the lips, floor
 * and seams that go with them. A region is a list of fields, each at most zero inside; Cut splits
 * faces at its border and returns those within. A mark only sets a face's panel or look, so a
 * later one replaces an earlier one. Floor and arch lips start from open edges, whose face and
 * neighbour are the same.
 */
#include "bake/cars/Coachwork.h"

namespace Ovyn::Bake {
namespace {

constexpr float kSeamWidth = 0.008f;
constexpr float kDoorToArch = 0.075f;  // m of fender between them
constexpr float kOnArch = 0.006f;
constexpr float kWindowFrameWidth = 0.024f;

const Measure kStation = &ShellPoint::station;
const Measure kColumn = &ShellPoint::column;
const Measure kDrop = &ShellPoint::drop;

Region Span(const GlassSpan& span) {
    // Foot and head come in either order, as the windscreen slopes one way and the rear window the
    // other.
    const auto [from, to] = std::minmax(span.foot, span.head);
    return {AtMost(kDrop, 0), AtLeast(kColumn, kRoofEdgeColumn), AtLeast(kStation, from), AtMost(kStation, to)};
}

}  // namespace

void Coachwork::MarkPanel(const Region& region, const std::string& panel) {
    for (const size_t face : shell.Cut(region)) shell.faces[face].panel = panel;
}

void Coachwork::MarkPanels() {
    const Recipe panels = recipe["panels"];
    const std::vector<float>& axles = lines.stance.axles;
    const auto belowRow = [&](const Recipe& row) {
        // Drop counts down from the top of the wall, height up from its bottom: a row at height
        // 0.4 takes in drops of 0.6 and more.
        return AtLeast(kDrop, 1 - lines.wall[row.Whole(0, static_cast<int>(lines.wall.size()) - 1)].height);
    };

    MarkPanel({AtMost(kDrop, 0), AtLeast(kColumn, kGlassHeadColumn), AtLeast(kStation, lines.windscreen.foot)}, "Hood");
    if (const Recipe trunk = panels["trunk"]) {
        MarkPanel({AtMost(kStation, trunk.Number()), AtLeast(kColumn, kRoofEdgeColumn)}, "Trunk");
    }
    MarkPanel({AtLeast(Z, axles.front()), belowRow(panels["frontBumperRow"])}, "BumperFront");
    if (const Recipe row = panels["rearBumperRow"]) MarkPanel({AtMost(Z, axles.back()), belowRow(row)}, "BumperRear");

    // Doors need a value of zero or less: a point 0.05 m from an arch gives 0.025 and is left out,
    // one 0.1 m away gives -0.025 and is in.
    const Field clearOfArches = [this](const ShellPoint& p) { return kDoorToArch - lines.OutsideArches(Z(p), Y(p)); };
    const Field aboveSill = AtMost(kDrop, 1 - lines.wall[lines.wall.size() - 3].height);
    const std::vector<float> doorEdges = panels["doors"].Numbers(2, 3);
    // Edges run from front to rear: 0.9, -0.2 and -1 make a DoorRight from 0.9 to -0.2 and a
    // RearDoor behind it. RearDoor is no detachable panel, but its mark still gives it seams.
    for (size_t door = 0; door + 1 < doorEdges.size(); ++door) {
        MarkPanel({AtMost(kColumn, kGlassFootColumn), aboveSill, AtMost(Z, doorEdges[door]),
                   AtLeast(Z, doorEdges[door + 1]), clearOfArches},
                  door == 0 ? "DoorRight" : "RearDoor");
    }
}

void Coachwork::CutArches() {
    const Field inArch = [this](const ShellPoint& p) { return lines.OutsideArches(Z(p), Y(p)); };
    // The lower limit on the drop keeps the deck whole where an arch reaches above the wall.
    shell.Remove(shell.Cut({AtLeast(kDrop, 0.01f), inArch}));
}

/// A painted lip takes on the look of a skirt or bumper that it runs through.
void Coachwork::AddArchLips() {
    const Recipe arches = recipe["arches"];
    const float width = arches["lipWidth"].Positive();
    const float height = arches["lipHeight"].Positive();
    const std::string look = bodywork.LookName(arches["lipLook"]);
    const auto isOnArch = [this](unsigned index) {
        return std::abs(lines.OutsideArches(Z(shell.points[index]), Y(shell.points[index]))) < kOnArch;
    };
    std::vector<ShellEdge> edges = shell.Edges();
    // An open edge belongs to an arch when both its ends lie within 6 mm of the arch line. One
    // that merely starts there, such as the sill's, is dropped.
    std::erase_if(edges, [&](const ShellEdge& edge) {
        return edge.face != edge.neighbour || !isOnArch(edge.from) || !isOnArch(edge.to);
    });
    // Both ends of the profile lie below the skin, so no gap shows beside the lip.
    const Outline lip{{-0.006f, -0.02f}, {0, height}, {width * 0.6f, height}, {width, -0.001f}};
    AddMoulding(edges, lip, look == "paint" ? std::nullopt : std::optional(look));
}

/// Draws the shell's lower edge in to the centre line: that makes the floor, and a tunnel for each axle.
void Coachwork::CloseUnderside() {
    Shape underside;
    for (const ShellEdge& edge : shell.Edges()) {
        const Vec3 from = shell.points[edge.from].position;
        const Vec3 to = shell.points[edge.to].position;
        if (edge.face == edge.neighbour) underside.AddFace({to, from, {0, from.y, from.z}, {0, to.y, to.z}});
    }
    bodywork.AddPair(underside.Smooth(), "shadow");

    // With a half track of 0.75 m and wheels 0.2 m wide, the box is 1 m wide. It ends 0.5 m from
    // the centre line, 0.15 m short of the wheel's inner side.
    const float width = 2 * lines.stance.halfTrack - lines.stance.wheel.width - 0.3f;
    for (const float axle : lines.stance.axles) {
        if (axle < lines.Rear()) continue;
        const float bottom = lines.sill(axle);
        const float top = lines.stance.wheel.radius + lines.archRadius;
        bodywork.Add(Box({width, top - bottom, 2 * lines.archRadius}).Move({0, (top + bottom) / 2, axle}), "shadow");
    }
}

void Coachwork::CutWindow(const Region& region, const std::string& frameLook) {
    const FaceList faces = shell.Cut(region);
    for (const size_t face : faces) shell.faces[face].look = "glass";
    AddBeading(faces, kWindowFrameWidth, frameLook);
}

void Coachwork::CutWindows() {
    const Recipe glass = recipe["glass"];
    CutWindow(Span(lines.windscreen), "black");
    CutWindow(Span(lines.rearWindow), "black");

    const Region band{AtMost(kDrop, 0), AtLeast(kColumn, kGlassFootColumn), AtMost(kColumn, kGlassHeadColumn)};
    const Region side = band + SideView(lines).Inside(ReadOutline(glass["side"]));
    CutWindow(side, bodywork.LookName(glass["frameLook"]));
    // Pillars come after the side glass, which would otherwise turn them back into glass.
    for (const Recipe& pillar : glass["pillars"].Items()) {
        const float middle = pillar["at"].Number();
        const float halfWidth = pillar["width"].Positive() / 2;
        const float lean = pillar["lean"].Or(0).Number();  // m backward for each metre up
        // With a lean of 0.5, a pillar at 0.1 has its middle at z = -0.1 once it is 0.4 m above
        // the belt.
        const Measure along = [=, foot = lines.belt(middle)](const ShellPoint& p) {
            return Z(p) + lean * (Y(p) - foot);
        };
        const Region strip{AtLeast(along, middle - halfWidth), AtMost(along, middle + halfWidth)};
        const std::string look = bodywork.LookName(pillar["look"].Or("black"));
        for (const size_t face : shell.Cut(side + strip)) shell.faces[face].look = look;
    }
}

void Coachwork::DrawSeams() {
    std::map<std::pair<std::string, std::string>, std::vector<ShellEdge>> seams;
    for (const ShellEdge& edge : shell.Edges()) {
        const ShellFace& a = shell.faces[edge.face];
        const ShellFace& b = shell.faces[edge.neighbour];
        // Comparing the names keeps an edge only as seen from the panel that sorts first, and
        // drops edges within a panel. Seams stop at glass, lamps and trim, whose look isn't paint.
        if (a.panel < b.panel && a.look == "paint" && b.look == "paint") seams[{a.panel, b.panel}].push_back(edge);
    }
    for (const auto& [panels, edges] : seams) {
        for (const Shape& strip : shell.Sweep(edges, {{-kSeamWidth / 2, 0.003f}, {kSeamWidth / 2, 0.003f}})) {
            bodywork.AddPair(strip, "seam");
        }
    }
}

}  // namespace Ovyn::Bake
