/*
 * Picks the lamps that can light one draw and packs them for the shader's uniform arrays. The
 * constructor takes them in list order, not by nearness or strength, and stops when the arrays are
 * full. SendTo then needs the given program to be the current one.
 */
#include "engine/render/gl/LampSet.h"

namespace Ovyn::Gl {
namespace {

bool Reaches(const Lamp& lamp, const MeshDraw& draw) {
    if (!(lamp.Layers >> draw.Layer & 1)) return false;
    if (Distance(lamp.Position, draw.WorldBounds.ClosestPoint(lamp.Position)) > lamp.Range) return false;
    // The box's centre plus its reach along the beam: how far its foremost corner lies ahead of
    // the lamp. A box wholly behind a cone of up to 180 degrees stays dark.
    const float farthestAhead = Dot(lamp.Direction, draw.WorldBounds.Center() - lamp.Position) +
                                Dot(glm::abs(lamp.Direction), draw.WorldBounds.Extents());
    return lamp.ConeAngle > 180 || farthestAhead > 0;
}

// For a unit vector towards the lamp, its dot product with xyz, plus w, is 0 on the cone's edge
// and 1.3 on its axis. A lamp that shines all round gets a constant 1.
Vec4 BeamOf(const Lamp& lamp) {
    if (lamp.ConeAngle >= 360) return {0, 0, 0, 1};
    const float edge = std::cos(lamp.ConeAngle / 2 * kDegToRad);
    const float steepness = 1.3f / std::max(1 - edge, 1e-3f);  // a little over 1: the beam has an even core
    return Vec4(-lamp.Direction, -edge) * steepness;
}

}  // namespace

LampSet::LampSet(const std::vector<Lamp>& lamps, const MeshDraw& draw, const Vec3& eye) {
    if (!draw.Material->Lit) return;
    for (const Lamp& lamp : lamps) {
        if (!Reaches(lamp, draw)) continue;
        places[count] = Vec4(lamp.Position - eye, 1 / (lamp.Range * lamp.Range));
        beams[count] = BeamOf(lamp);
        colors[count] = lamp.Radiance;
        if (++count == kMaxLamps) break;
    }
}

void LampSet::SendTo(const Program& program) const {
    glUniform4fv(program.LampPlaces, kMaxLamps, &places[0].x);
    glUniform4fv(program.LampBeams, kMaxLamps, &beams[0].x);
    glUniform3fv(program.LampColors, kMaxLamps, &colors[0].x);
}

}  // namespace Ovyn::Gl
