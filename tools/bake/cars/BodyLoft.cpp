/*
 * Lofts half a car body as a grid of points and triangles. Stations are chosen along z, a cross
 * section is drawn at each, and RoundEnds bends the square-ended result into its plan outline. The
 * deck must come before the wall, since the wall's rows hang from the deck's edge points and read
 * their station, column and across value. Both add to one shell, whose normals pile up face by
 * face and get unit length at the end. The detail decides how many stations, columns and wall rows
 * are used.
 */
#include "bake/cars/BodyLoft.h"

namespace Ovyn::Bake {
namespace {

constexpr float kLeastDeckRun = 0.11f;   // m from the belt line in to the roof rail, where that lies on the hood
constexpr float kRailFillet = 0.055f;    // m to either side of the roof rail
constexpr float kGlassFoot = 0.022f;     // m of paint below the side windows
constexpr float kGlassCurvature = 0.4f;  // the share of the tumblehome that is a curve
constexpr float kFlareReach = 0.3f;      // m round an arch
constexpr int kHoodRidgeColumn = 9;

struct Resolution {
    int stations;
    std::vector<int> columns;
    int rowStep;
};

const Resolution& ResolutionOf(Detail detail) {
    // Indexed by Detail, so the rows must keep the enum's order. Each list of columns holds 0, 1,
    // 4, 7 and 12, which the header names.
    static const Resolution table[] = {
        {42, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1},
        {28, {0, 1, 4, 5, 6, 7, 9, 11, 12}, 1},
        {20, {0, 1, 4, 7, 10, 12}, 3},
    };
    return table[static_cast<int>(detail)];
}

/// 0 where an end's rounding starts, 1 at the end.
float IntoEnd(float toEnd, const EndRounding& rounding) {
    // With a rounding of 0.5 m, a point 0.1 m from the end gives 0.8; from 0.5 m onward the result
    // stays 0.
    return std::max(0.0f, 1 - toEnd / rounding.length);
}

/// Evenly spread along the top line, but closer where it or the plan outline bends, and over the arches.
std::vector<float> SpreadStations(const BodyLines& lines, int count) {
    constexpr int kSamples = 1000;
    constexpr float kMetresPerRadian = 0.45f;
    constexpr float kArchWeight = 0.7f;
    const float step = (lines.Front() - lines.Rear()) / kSamples;
    const auto slopeAt = [&](float z) { return std::atan2(lines.top(z + step) - lines.top(z), step); };

    std::vector<float> effort{0};
    for (int i = 0; i < kSamples; ++i) {
        const float z = lines.Rear() + step * static_cast<float>(i);
        const float inEnds = IntoEnd(lines.Front() - z, lines.nose) + IntoEnd(z - lines.Rear(), lines.tail);
        // The first sample has nothing behind it to compare with, so its bend is 0.
        const float bend = i == 0 ? 0 : std::abs(slopeAt(z) - slopeAt(z - step));
        // A slope counts for more than its run along z, but the root keeps this below its true
        // length: at 60 degrees it is 1.41 steps instead of 2.
        const float length = step / std::sqrt(std::cos(slopeAt(z)));
        const float overArch = lines.OutsideArches(z, 0) < 0 ? kArchWeight : 0;
        // One radian of bend costs as much as 0.45 m of length. No term is negative, so the
        // running total stays sorted, as the binary search below needs.
        effort.push_back(effort.back() + length + step * (inEnds + overArch) + bend * kMetresPerRadian);
    }
    std::vector<float> stations{lines.Rear()};
    for (int i = 1; i < count; ++i) {
        // Finds where each equal share of the effort is reached. Both ends are added as well, so a
        // count of 42 gives 43 stations.
        const auto sample = std::ranges::lower_bound(effort, effort.back() * Fraction(i, count)) - effort.begin();
        stations.push_back(lines.Rear() + step * static_cast<float>(sample));
    }
    stations.push_back(lines.Front());
    return stations;
}

/// Window edges take the place of the nearest stations, so that cutting along them costs no triangles.
std::vector<float> Stations(const BodyLines& lines, int count) {
    std::vector<float> stations = SpreadStations(lines, count);
    const float edges[] = {lines.rearWindow.foot, lines.rearWindow.head, lines.windscreen.head, lines.windscreen.foot};
    for (const float edge : edges) {
        // The search leaves out the first and last stations, so the body keeps its ends. The edges
        // go in only after all four removals, or one edge could push out another.
        stations.erase(std::ranges::min_element(stations.begin() + 1, stations.end() - 1, {},
                                                [edge](float z) { return std::abs(z - edge); }));
    }
    stations.insert(stations.end(), std::begin(edges), std::end(edges));
    std::ranges::sort(stations);
    return stations;
}

/// The deck's (x, y) points at one station, one for each column.
Outline DeckSection(const BodyLines& lines, float z) {
    const Vec2 belt(lines.halfWidth(z) - lines.wall.front().side, lines.belt(z));
    const float top = lines.top(z);
    // Over a high roof the crown reaches roofCrown, but over a low hood it shrinks with the
    // height. With a roofCrown of 0.05, a height of 0.5 gives 0.05 and a height of 0.03 gives
    // about 0.019, so the rise stays positive.
    const float crown = lines.roofCrown * std::tanh(0.65f * (top - belt.y) / lines.roofCrown);
    const float rise = top - belt.y - crown;
    // The hypotenuse never falls below kLeastDeckRun, so the side has a length to divide by even
    // where hood or trunk lies level with the belt.
    const float run = std::hypot(kLeastDeckRun, lines.tumblehome * rise);
    const float curvature = kGlassCurvature * glm::smoothstep(0.05f, 0.4f, rise);
    const float length = std::hypot(run, rise);
    // On the shortest side, 0.11 m, the fillet shrinks to 0.0385. The glass then runs from 0.2 to
    // 0.65 of the side, so its foot stays below its head.
    const float fillet = std::min(kRailFillet, 0.35f * length);

    const auto side = [&](float up) { return belt + Vec2(-run * glm::mix(up, up * up, curvature), rise * up); };
    const Vec2 rail = side(1);
    // At rail.x the roof has dropped by the whole crown, which is just where the side ends, so the
    // two meet.
    const auto roof = [&](float x) { return Vec2(x, top - crown * std::pow(x / rail.x, 2.3f)); };
    const float foot = kGlassFoot / length;
    const float head = 1 - fillet / length;
    const Vec2 roofEdge = roof(rail.x - fillet);

    // The 13 points must be pushed in column order: the belt, three up the glass, three round the
    // rail and six over the roof. The rail is the control point of a quadratic Bezier curve, whose
    // first point, side(head), is the glass head column; the roof edge comes from the roof loop.
    Outline section{belt};
    for (int i = 0; i < 3; ++i) section.push_back(side(glm::mix(foot, head, Fraction(i, 3))));
    for (int i = 0; i < 3; ++i) {
        const float round = Fraction(i, 3);
        section.push_back(glm::mix(glm::mix(side(head), rail, round), glm::mix(rail, roofEdge, round), round));
    }
    for (int i = 5; i >= 0; --i) section.push_back(roof(roofEdge.x * std::pow(Fraction(i, 5), 0.85f)));

    // The ridge is 0 at the windscreen's foot, full half way along the hood and 0 again at the
    // nose. The clamp leaves all that lies behind the foot unraised.
    const float alongHood =
        glm::clamp((z - lines.windscreen.foot) / (lines.Front() - lines.windscreen.foot), 0.0f, 1.0f);
    for (int column = kHoodRidgeColumn; column <= kCentreColumn; ++column) {
        section[column].y += lines.hoodRidge * std::sin(kPi * alongHood);
    }
    return section;
}

/// Bends a body with square ends into its plan outline. `across` is 0 on the centre line and 1 on the flank.
Vec3 RoundEnds(const BodyLines& lines, float across, float y, float z, const WallRow& row) {
    const bool isFront = lines.Front() - z < z - lines.Rear();
    const EndRounding& end = isFront ? lines.nose : lines.tail;
    const float into = IntoEnd(isFront ? lines.Front() - z : z - lines.Rear(), end);
    const auto shrink = [&](float share) {
        // Flank and end face each cover half of the superellipse and meet at its corner. With a
        // length of 0.5, a squareness of 2 and no inset, the corner lies at 0.707 of the half
        // width and is set back by 0.293 * 0.5 = 0.146 m.
        return std::pow(1 - std::pow(share, end.squareness) / 2, 1 / end.squareness);
    };
    // The factor in front grows from 0 to 1 and starts level, so the setback sets in without a
    // jump where the rounding begins.
    const float setBack =
        into * into * (2 - into) * glm::mix(end.length, isFront ? row.nose : row.tail, shrink(across));
    return {across * (lines.halfWidth(z) - row.side) * shrink(into), y, isFront ? z - setBack : z + setBack};
}

// Keeps references to the lines and the resolution, which must outlive it. Loft appends to the
// shell it holds, so one object serves for one call.
class BodyLofter {
public:
    BodyLofter(const BodyLines& lines, const Resolution& resolution)
        : lines(lines),
          resolution(resolution),
          stations(Stations(lines, resolution.stations)),
          bow({{lines.Rear(), 0},
               {lines.rearWindow.foot, lines.rearWindow.bow},
               {lines.rearWindow.head, lines.rearWindow.bow / 2},
               {lines.windscreen.head, lines.windscreen.bow / 2},
               {lines.windscreen.foot, lines.windscreen.bow},
               {lines.Front(), 0}}) {}

    Shell Loft() {
        AddDeck();
        AddWall();
        for (ShellPoint& point : shell.points) {
            // The other half is a mirror image, so a normal that leaned sideways on the centre
            // line would show as a seam.
            if (point.column == kCentreColumn) point.normal.x = 0;
            point.normal = Unit(point.normal);
        }
        return shell;
    }

private:
    unsigned DeckPoint(size_t station, size_t column) const { return station * resolution.columns.size() + column; }

    void AddQuad(unsigned a, unsigned b, unsigned c, unsigned d) {
        const auto at = [this](unsigned index) { return shell.points[index].position; };
        // The corners must follow each other round the quad, since their order decides which way
        // the normal points. The diagonals give one normal even for a bent quad, and unit length
        // lets small and large quads weigh the same.
        const Vec3 normal = Unit(glm::cross(at(c) - at(a), at(d) - at(b)));
        for (const unsigned corner : {a, b, c, d}) shell.points[corner].normal += normal;
        // Splits along the shorter diagonal, with 2% in favour of a to c, so that rounding errors
        // do not flip the split between nearly even quads.
        const bool splitsAtA = glm::distance(at(a), at(c)) <= glm::distance(at(b), at(d)) * 1.02f;
        shell.faces.push_back({splitsAtA ? Triangle(a, b, c) : Triangle(a, b, d), "paint", "Body"});
        shell.faces.push_back({splitsAtA ? Triangle(a, c, d) : Triangle(b, c, d), "paint", "Body"});
    }

    void AddDeck() {
        for (const float z : stations) {
            const Outline section = DeckSection(lines, z);
            for (const int column : resolution.columns) {
                const float across = section[column].x / section[kBeltColumn].x;
                Vec3 position = RoundEnds(lines, across, section[column].y, z, lines.wall.front());
                // The bow is full on the centre line and fades to 0 at the flank.
                position.z += bow(z) * (1 - across * across);
                shell.points.push_back({.position = position, .station = z, .column = static_cast<float>(column)});
                // Shares its index with the deck's points, which are the first in the shell.
                acrossOf.push_back(across);
            }
        }
        for (size_t i = 0; i + 1 < stations.size(); ++i) {
            for (size_t j = 0; j + 1 < resolution.columns.size(); ++j) {
                AddQuad(DeckPoint(i, j), DeckPoint(i, j + 1), DeckPoint(i + 1, j + 1), DeckPoint(i + 1, j));
            }
        }
    }

    /// From the middle of the tail, along the flank, to the middle of the nose.
    std::vector<unsigned> DeckEdge() const {
        // Each corner between an end and the flank must appear once, or the wall would get a quad
        // without width there.
        std::vector<unsigned> edge;
        for (size_t j = resolution.columns.size() - 1; j > 0; --j) edge.push_back(DeckPoint(0, j));
        for (size_t i = 0; i < stations.size(); ++i) edge.push_back(DeckPoint(i, 0));
        for (size_t j = 1; j < resolution.columns.size(); ++j) edge.push_back(DeckPoint(stations.size() - 1, j));
        return edge;
    }

    ShellPoint WallPoint(unsigned deckPoint, const WallRow& row) const {
        const ShellPoint& above = shell.points[deckPoint];
        const float y = glm::mix(lines.sill(above.station), above.position.y, row.height);
        Vec3 position = RoundEnds(lines, acrossOf[deckPoint], y, above.station, row);
        // Round an arch the wall stands out and nearly upright; the swelling dies away below the belt line.
        const float nearArch = 1 - glm::smoothstep(0.0f, kFlareReach, lines.OutsideArches(position.z, y));
        // Full up to the arch's edge and gone 0.3 m away from it. With a flare of 0.02 and a side
        // inset of 0.04, a low row swells by 0.04 and so makes up its inset; the factor across
        // keeps the centre line in place.
        const float swelling = nearArch * (1 - std::pow(row.height, 10.0f)) * (lines.archFlare + 0.5f * row.side);
        position.x += swelling * acrossOf[deckPoint];
        return {.position = position, .station = above.station, .column = above.column, .drop = 1 - row.height};
    }

    void AddWall() {
        const std::vector<unsigned> edge = DeckEdge();
        // The top row reuses the deck's own points, so their normals blend deck and wall.
        std::vector<unsigned> above = edge;
        for (size_t row = 1; row < lines.wall.size(); ++row) {
            // The last row is always kept, so the wall reaches its full depth. With six rows and a
            // step of 3, rows 2 and 5 remain, and each quad spans the rows left out.
            if (row + 1 < lines.wall.size() && (row + 1) % resolution.rowStep != 0) continue;
            std::vector<unsigned> below;
            for (const unsigned deckPoint : edge) {
                below.push_back(shell.points.size());
                shell.points.push_back(WallPoint(deckPoint, lines.wall[row]));
            }
            for (size_t i = 0; i + 1 < edge.size(); ++i) AddQuad(above[i], above[i + 1], below[i + 1], below[i]);
            above = below;
        }
    }

    const BodyLines& lines;
    const Resolution& resolution;
    std::vector<float> stations;
    Curve bow;
    std::vector<float> acrossOf;  // of each deck point
    Shell shell;
};

}  // namespace

Shell LoftBody(const BodyLines& lines, Detail detail) {
    return BodyLofter(lines, ResolutionOf(detail)).Loft();
}

}  // namespace Ovyn::Bake
