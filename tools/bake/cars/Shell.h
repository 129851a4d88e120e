#pragma once

#include <string>

#include "bake/kit/Solids.h"

namespace Ovyn::Bake {

/// A vertex of the shell, which remembers where it lies in the loft.
struct ShellPoint {
    Vec3 position{0};
    Vec3 normal{0};
    float station = 0;  ///< z, before the ends were rounded and the glass was bowed
    float column = 0;   ///< across the deck, from 0 at the belt line to the centre line
    float drop = 0;     ///< down the wall, from 0 on the deck to 1 at the sill
};

struct ShellFace {
    Triangle corners;
    std::string look;   ///< what it is made of
    std::string panel;  ///< what it belongs to
};

/// A side of a face, in the face's winding.
struct ShellEdge {
    unsigned from;
    unsigned to;
    size_t face;
    size_t neighbour;  ///< the face on the other side; `face` again where the shell ends
};

/// Not above zero inside; in metres, or of that order.
using Field = std::function<float(const ShellPoint&)>;
/// Where all its fields are inside.
using Region = std::vector<Field>;
using FaceList = std::vector<size_t>;

/// The right half of a car's skin as one connected mesh. Windows, lamps and panels are cut into it: the cuts leave no
/// cracks, and the normals stay those of the uncut surface.
struct Shell {
    std::vector<ShellPoint> points;
    std::vector<ShellFace> faces;

    /// Splits faces along the region's border and answers those inside.
    FaceList Cut(const Region& region);
    /// A shell of these faces alone, to be laid over this one.
    Shell Copy(const FaceList& list) const;
    /// The faces that reach into the region, without cutting any.
    FaceList Touching(const Region& region) const;
    void Remove(const FaceList& list);
    /// Gives the faces points of their own, moved by `offset`.
    void Displace(const FaceList& list, const std::function<Vec3(const ShellPoint&)>& offset);

    /// Every side of every face.
    std::vector<ShellEdge> Edges() const;
    /// The edges between these faces and the others.
    std::vector<ShellEdge> Border(const FaceList& list) const;
    /// A moulding along edges, one shape for each. The profile's x points into the edge's face, y out of the shell.
    std::vector<Shape> Sweep(const std::vector<ShellEdge>& edges, const Outline& profile) const;

    Shape ToShape() const;
};

}  // namespace Ovyn::Bake
