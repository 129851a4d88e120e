/*
 * Runs the steps that turn a lofted shell into painted pieces, and hands these to the Bodywork as
 * pairs. All steps share one shell: they cut its faces finer and mark them with a look and a
 * panel, and AddShell at the end sorts the faces by these marks.
 */
#include "bake/cars/Coachwork.h"

namespace Ovyn::Bake {

Coachwork::Coachwork(const Recipe& recipe, const BodyLines& lines, Detail detail, Bodywork& bodywork)
    : recipe(recipe), lines(lines), detail(detail), bodywork(bodywork), shell(LoftBody(lines, detail)) {}

void Coachwork::Build() {
    // The arches are cut before the underside is closed, which grows from the open edges they
    // leave. Lips and seams wait until the patches have settled the looks.
    MarkPanels();
    CutArches();
    CloseUnderside();
    CutWindows();
    for (const auto& [name, patch] : recipe["patches"].Members()) ApplyPatch(patch);
    if (detail != Detail::Coarse) {
        AddArchLips();
        DrawSeams();
    }
    AddShell(shell);
}

void Coachwork::AddMoulding(const std::vector<ShellEdge>& edges, const Outline& profile,
                            const std::optional<std::string>& look) {
    std::vector<Shape> strips = shell.Sweep(edges, profile);
    for (size_t i = 0; i < edges.size(); ++i) {
        for (size_t j = 0; j < strips[i].vertices.size(); ++j) {
            // Vertices alternate between the two ends of the edge. They take the skin spot of the
            // shell point beneath, so a painted strip matches the body.
            strips[i].vertices[j].uv = SkinCoordinates(shell.points[j % 2 == 0 ? edges[i].from : edges[i].to]);
        }
        const ShellFace& beside = shell.faces[edges[i].neighbour];
        bodywork.AddPair(strips[i], look.value_or(beside.look), beside.panel);
    }
}

void Coachwork::AddBeading(const FaceList& faces, float width, const std::string& look) {
    if (detail == Detail::Coarse) return;
    AddMoulding(shell.Border(faces), {{-width * 0.6f, 0.002f}, {width * 0.4f, 0.005f}}, look);
}

void Coachwork::AddShell(const Shell& finished) {
    std::map<std::pair<std::string, std::string>, Shape> pieces;
    for (const ShellFace& face : finished.faces) {
        Shape& piece = pieces[{face.look, face.panel}];
        const auto add = [&](unsigned corner) {
            const ShellPoint& point = finished.points[corner];
            return piece.AddVertex({.position = point.position, .normal = point.normal, .uv = SkinCoordinates(point)});
        };
        piece.triangles.push_back({add(face.corners.x), add(face.corners.y), add(face.corners.z)});
    }
    for (auto& [key, piece] : pieces) bodywork.AddPair(piece.Weld(), key.first, key.second);
}

/// A skin shows half a car, the tail on the left. Its upper half is the deck seen from above, with the centre line at
/// the top; its lower half is the flank, down to the sill.
Vec2 Coachwork::SkinCoordinates(const ShellPoint& point) const {
    constexpr float kMargin = 0.004f;  // the texture repeats
    // This is 0 at the centre line and 1 at the deck's edge, where v is 0.5. The drop adds up to 1
    // more, so the sill reaches v = 0 before the margin. Up to 0.55 across, the drop counts for
    // nothing.
    const float across = std::min(X(point) / (lines.halfWidth(point.station) - lines.wall.front().side), 1.0f);
    const float down = across + point.drop * glm::smoothstep(0.55f, 0.85f, across);
    const Vec2 uv((Z(point) - lines.Rear()) / (lines.Front() - lines.Rear()), 1 - down / 2);
    return glm::clamp(uv, kMargin, 1 - kMargin);
}

}  // namespace Ovyn::Bake
