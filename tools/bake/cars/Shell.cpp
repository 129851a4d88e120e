/*
 * Cuts regions into a triangle mesh and copies, removes, moves or trims the faces found. Cut takes
 * one field at a time: AddCrossings puts a point on each crossed side, SplitFaces divides the
 * faces that share that side, and KeepTouching drops what lies outside. Face lists are indices, so
 * those made before a Remove no longer fit afterwards. Points are only ever appended, which keeps
 * the corners of existing faces valid.
 */
#include "bake/cars/Shell.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace Ovyn::Bake {
namespace {

constexpr float kOnBorder = 0.0012f;  // nearer points count as lying on it, which spares slivers
constexpr float kFinestStep = 1e-4f;  // of an edge
constexpr float kLongestMitre = 1.6f;

using EdgeKey = std::pair<unsigned, unsigned>;

EdgeKey KeyOf(unsigned a, unsigned b) {
    // Sorted, so that two faces sharing a side find the same key although they run along it in
    // opposite directions.
    return std::minmax(a, b);
}

ShellPoint Between(const ShellPoint& a, const ShellPoint& b, float share) {
    return {glm::mix(a.position, b.position, share), Unit(glm::mix(a.normal, b.normal, share)),
            glm::mix(a.station, b.station, share), glm::mix(a.column, b.column, share),
            glm::mix(a.drop, b.drop, share)};
}

/// Where the field is zero, between two points on either side of its border.
ShellPoint Crossing(const ShellPoint& a, const ShellPoint& b, const Field& field) {
    const bool startsOutside = field(a) > 0;
    float share = 0.5f;
    // Bisects, since a field need not change evenly along the edge. With the border at 0.3 the
    // share goes 0.5, 0.25, 0.375, 0.3125 and so on, until the steps are about a ten-thousandth of
    // the edge.
    for (float step = 0.25f; step > kFinestStep; step /= 2) {
        share += (field(Between(a, b, share)) > 0) == startsOutside ? step : -step;
    }
    return Between(a, b, share);
}

int SideOf(const Field& field, const ShellPoint& point) {
    const float value = field(point);
    return value > kOnBorder ? 1 : value < -kOnBorder ? -1 : 0;
}

void KeepTouching(const Shell& shell, const Region& region, FaceList& list) {
    for (const Field& field : region) {
        std::erase_if(list, [&](size_t face) {
            const auto side = [&](int i) { return SideOf(field, shell.points[shell.faces[face].corners[i]]); };
            const auto [least, most] = std::minmax({side(0), side(1), side(2)});
            // One field is enough to rule a face out, as a region needs them all. Sides 0, 0, 1
            // go; -1, 1, 1 stays because it reaches inside; 0, 0, 0 stays because it lies along
            // the border.
            return least >= 0 && most > 0;
        });
    }
}

/// Adds a point wherever the field's border crosses a side of the listed faces.
std::map<EdgeKey, unsigned> AddCrossings(Shell& shell, const FaceList& list, const Field& field) {
    std::map<EdgeKey, unsigned> crossings;
    for (const size_t face : list) {
        for (int i = 0; i < 3; ++i) {
            const EdgeKey key = KeyOf(shell.faces[face].corners[i], shell.faces[face].corners[(i + 1) % 3]);
            const ShellPoint a = shell.points[key.first];
            const ShellPoint b = shell.points[key.second];
            // Only strictly opposite sides are cut; a corner on the border makes the product zero
            // and serves as the crossing itself. The key check gives neighbouring faces one common
            // point, without which the mesh would crack.
            if (SideOf(field, a) * SideOf(field, b) >= 0 || crossings.contains(key)) continue;
            crossings[key] = static_cast<unsigned>(shell.points.size());
            shell.points.push_back(Crossing(a, b, field));
        }
    }
    return crossings;
}

/// Halves every face with a crossing on a side, listed or not; the halves of listed faces join the list.
void SplitFaces(Shell& shell, const std::map<EdgeKey, unsigned>& crossings, FaceList& list) {
    if (crossings.empty()) return;
    std::set<size_t> listed(list.begin(), list.end());
    // The bound grows with the halves added, so these are examined too, and a face crossed on two
    // sides ends up as three. The loop ends because no side that starts at a new point is among
    // the crossings.
    for (size_t face = 0; face < shell.faces.size(); ++face) {
        for (int i = 0; i < 3; ++i) {
            // Read afresh for each side, because the previous one may have changed the face.
            const Triangle corners = shell.faces[face].corners;
            const auto crossing = crossings.find(KeyOf(corners[i], corners[(i + 1) % 3]));
            if (crossing == crossings.end()) continue;
            ShellFace half = shell.faces[face];
            // With p on the side from a to b, the face (a, b, c) becomes (a, p, c) and the half
            // (p, b, c), both in the old winding.
            half.corners[i] = shell.faces[face].corners[(i + 1) % 3] = crossing->second;
            // The half is appended next, so the present size is its index.
            if (listed.contains(face)) listed.insert(shell.faces.size());
            shell.faces.push_back(std::move(half));
        }
    }
    list.assign(listed.begin(), listed.end());
}

}  // namespace

FaceList Shell::Touching(const Region& region) const {
    FaceList list(faces.size());
    std::iota(list.begin(), list.end(), 0);
    KeepTouching(*this, region, list);
    return list;
}

FaceList Shell::Cut(const Region& region) {
    FaceList list = Touching(region);
    for (const Field& field : region) {
        SplitFaces(*this, AddCrossings(*this, list, field), list);
        // Checks the whole region again, so that pieces already known to be outside get no further
        // cuts from later fields.
        KeepTouching(*this, region, list);
    }
    return list;
}

Shell Shell::Copy(const FaceList& list) const {
    // Takes all points, used or not, so that the corners need no renumbering.
    Shell copy{points, {}};
    for (const size_t face : list) copy.faces.push_back(faces[face]);
    return copy;
}

void Shell::Remove(const FaceList& list) {
    // An empty look marks a face for removal, so faces that are to stay need one that is not
    // empty. Marking first keeps the list's indices right until every face has been found.
    for (const size_t face : list) faces[face].look.clear();
    std::erase_if(faces, [](const ShellFace& face) { return face.look.empty(); });
}

void Shell::Displace(const FaceList& list, const std::function<Vec3(const ShellPoint&)>& offset) {
    std::map<unsigned, unsigned> moved;
    for (const size_t face : list) {
        for (int i = 0; i < 3; ++i) {
            unsigned& corner = faces[face].corners[i];
            // The first face to use a corner makes its moved copy and later ones share it. The
            // listed faces thus stay joined to each other but come apart from the rest, which keep
            // the old points.
            const auto [entry, isNew] = moved.try_emplace(corner, points.size());
            if (isNew) {
                ShellPoint point = points[corner];
                point.position += offset(point);
                points.push_back(point);
            }
            corner = entry->second;
        }
    }
}

std::vector<ShellEdge> Shell::Edges() const {
    std::map<EdgeKey, size_t> owners;
    std::vector<ShellEdge> edges;
    for (size_t face = 0; face < faces.size(); ++face) {
        for (int i = 0; i < 3; ++i) {
            edges.push_back({faces[face].corners[i], faces[face].corners[(i + 1) % 3], face, face});
            owners[{edges.back().from, edges.back().to}] = face;
        }
    }
    for (ShellEdge& edge : edges) {
        // Faces wound alike run along a common side in opposite directions, so the twin is found
        // under the reversed pair. Sides match by point index, not position: after Displace, the
        // faces on either side of the gap are no longer neighbours.
        if (const auto twin = owners.find({edge.to, edge.from}); twin != owners.end()) edge.neighbour = twin->second;
    }
    return edges;
}

std::vector<ShellEdge> Shell::Border(const FaceList& list) const {
    std::vector<bool> listed(faces.size());
    for (const size_t face : list) listed[face] = true;
    std::vector<ShellEdge> edges = Edges();
    // Where the shell ends, a face is its own neighbour, so open ends are not part of the border.
    // Ask for the border before displacing the faces, since the moved ones have no neighbours
    // among the others.
    std::erase_if(edges, [&](const ShellEdge& edge) { return !listed[edge.face] || listed[edge.neighbour]; });
    return edges;
}

std::vector<Shape> Shell::Sweep(const std::vector<ShellEdge>& edges, const Outline& profile) const {
    // For each point, the direction into the face from every edge that meets there: two along a
    // chain, one at its loose end.
    std::map<unsigned, std::vector<Vec3>> inwardAt;
    for (const ShellEdge& edge : edges) {
        const Vec3 along = points[edge.to].position - points[edge.from].position;
        for (const unsigned end : {edge.from, edge.to}) {
            inwardAt[end].push_back(Unit(glm::cross(points[end].normal, along)));
        }
    }
    const auto vertexAt = [&](unsigned end, int step) {
        const Vec3 inward = Unit(inwardAt[end].front() + inwardAt[end].back());
        // Lengthens the offset at a corner so that the moulding keeps its width. At a right angle
        // the dot product is 0.71 and the factor 1.41; the limit of 1.6 stops spikes at sharper
        // ones.
        const float mitre = 1 / std::max(glm::dot(inward, inwardAt[end].front()), 1 / kLongestMitre);
        const int last = static_cast<int>(profile.size()) - 1;
        const Vec2 slope = profile[std::min(step + 1, last)] - profile[std::max(step - 1, 0)];
        const ShellPoint& point = points[end];
        // The normal is the profile's slope turned by a quarter: a profile running flat into the
        // face, with slope (1, 0), faces straight out of the shell. Position and normal depend on
        // the point alone, so neighbouring strips meet exactly.
        return Vertex{.position = point.position + inward * mitre * profile[step].x + point.normal * profile[step].y,
                      .normal = Unit(point.normal * slope.x - inward * slope.y)};
    };

    std::vector<Shape> strips;
    for (const ShellEdge& edge : edges) {
        Shape& strip = strips.emplace_back();
        for (int step = 0; step < std::ssize(profile); ++step) {
            const unsigned from = strip.AddVertex(vertexAt(edge.from, step));
            const unsigned to = strip.AddVertex(vertexAt(edge.to, step));
            // Each step adds two vertices, so the previous pair lies two places back.
            if (step > 0) strip.AddQuad(from - 2, to - 2, to, from);
        }
    }
    return strips;
}

Shape Shell::ToShape() const {
    Shape shape;
    for (const ShellPoint& point : points) shape.AddVertex({.position = point.position, .normal = point.normal});
    for (const ShellFace& face : faces) shape.triangles.push_back(face.corners);
    return shape;
}

}  // namespace Ovyn::Bake
