/*
 * Cuts the recipe's lamps, grilles and other patches into the shell and lays their details on top.
 * ApplyPatch marks the shell itself, save for an overlay, and then copies the faces concerned as
 * the ground. Each bar or detail is a piece cut from a copy of that ground, lifted clear and
 * handed over at once, so it adds no corners to the shell or to other details.
 */
#include "bake/cars/Coachwork.h"

namespace Ovyn::Bake {
namespace {

constexpr float kLayerThickness = 0.0025f;

constexpr struct {
    std::string_view name;
    View (*make)(const BodyLines&);
} kViews[] = {{"front", FrontView}, {"rear", RearView}, {"side", SideView}, {"top", TopView}};

}  // namespace

/// A patch is cut into the shell; its details lie on it in layers, and end where it ends.
void Coachwork::ApplyPatch(const Recipe& patch) {
    const View view = patch["view"].Choice(kViews).make(lines);
    const Outline outline = ReadOutline(patch);
    const Region region = view.Inside(outline);
    const std::string look = bodywork.LookName(patch["look"]);

    Shell ground;
    if (patch["overlay"].Or(false).Flag()) {
        if (detail == Detail::Coarse) return;
        ground = shell.Copy(shell.Touching(region));
        Overlay(ground, region, look, 1);
    } else {
        const FaceList faces = shell.Cut(region);
        // A coarse shell may be too rough to catch a small patch, so only the finer ones insist on
        // it.
        if (faces.empty() && detail != Detail::Coarse) patch.Fail("lies beside the body");
        for (const size_t face : faces) shell.faces[face].look = look;
        // The frame goes on before the faces sink, so it stays level with the skin around. The
        // ground is copied afterwards, so details lie on the sunken floor.
        if (patch["edge"]) AddBeading(faces, patch["edgeWidth"].Or(0.016).Positive(), bodywork.LookName(patch["edge"]));
        if (patch["sink"]) Sink(faces, patch);
        ground = shell.Copy(faces);
    }

    // Layer 1 is the overlay itself. Bars take layer 2 and push the details up to 3; without bars
    // the details start at 2.
    int layer = 2;
    if (patch["bars"] && detail != Detail::Coarse) OverlayBars(ground, view, outline, patch["bars"], layer++);
    for (const Recipe& item : patch["details"].Items()) {
        const std::string itemLook = bodywork.LookName(item["look"]);
        if (detail == Detail::Coarse && !bodywork.IsLamp(itemLook)) continue;
        Overlay(ground, view.Inside(ReadOutline(item)), itemLook, layer + item["layer"].Or(0).Whole(0, 4));
    }
}

/// Moves faces into the body, or out of it, and walls the step. Deep hollows such as a load bed go straight down.
void Coachwork::Sink(const FaceList& faces, const Recipe& patch) {
    constexpr float kDeep = 0.15f;
    const float depth = patch["sink"].Number();
    if (detail == Detail::Coarse && depth < kDeep) return;
    // A depth of 0.03 goes 3 cm in along the normals, -0.02 comes 2 cm out, and 0.4 goes straight
    // down.
    const auto offset = [depth](const ShellPoint& point) { return (depth < kDeep ? point.normal : kUp) * -depth; };

    std::map<std::string, Shape> walls;
    // Walls are built before the faces move, because they start from the old places.
    for (const ShellEdge& edge : shell.Border(faces)) {
        const ShellPoint& from = shell.points[edge.from];
        const ShellPoint& to = shell.points[edge.to];
        walls[shell.faces[edge.face].panel].AddFace(
            {from.position, to.position, to.position + offset(to), from.position + offset(from)});
    }
    const std::string look = bodywork.LookName(patch["wallLook"].Or("shadow"));
    for (auto& [panel, wall] : walls) bodywork.AddPair(wall.Smooth(), look, panel);
    shell.Displace(faces, offset);
}

void Coachwork::Overlay(const Shell& ground, const Region& region, const std::string& look, int layer) {
    Shell sticker = ground.Copy(ground.Touching(region));
    sticker = sticker.Copy(sticker.Cut(region));
    for (ShellPoint& point : sticker.points)
        point.position += point.normal * kLayerThickness * static_cast<float>(layer);
    for (ShellFace& face : sticker.faces) face.look = look;
    AddShell(sticker);
}

void Coachwork::OverlayBars(const Shell& ground, const View& view, const Outline& outline, const Recipe& bars,
                            int layer) {
    Extent extent;
    for (const Vec2& corner : outline) extent.Include({std::max(corner.x, 0.0f), corner.y, 0});
    const float halfWidth = bars["width"].Positive() / 2;
    const std::string look = bodywork.LookName(bars["look"]);
    for (const auto& [key, axis] : {std::pair("columns", 0), std::pair("rows", 1)}) {
        const int count = bars[key].Or(0).Whole(0, 32);
        const Measure across = [&view, axis](const ShellPoint& point) { return view.project(point)[axis]; };
        for (int i = 0; i < count; ++i) {
            // Columns are spaced for a half that has its mirror image: two lie at 1/5 and 3/5, so
            // the gap of 2/5 also holds across the centre line. Two rows lie at 1/3 and 2/3.
            const float share = axis == 0 ? Fraction(2 * i + 1, 2 * count + 1) : Fraction(i + 1, count + 1);
            const float middle = glm::mix(extent.low[axis], extent.high[axis], share);
            Overlay(ground, {AtLeast(across, middle - halfWidth), AtMost(across, middle + halfWidth)}, look, layer);
        }
    }
}

}  // namespace Ovyn::Bake
