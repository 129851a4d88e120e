/*
 * Turns a recipe's corners into a chain of stations that carry a position, a heading and the
 * distance covered so far. The constructor rounds corners through AddCorner, and both feed
 * AddStation, which alone appends to the chain and keeps its distances rising. At interpolates
 * between two neighbouring stations, and Stretch calls it to sample a run. At needs the two
 * stations that the constructor insists on, and Outline undoes the repeated station that closes a
 * loop.
 */
#include "bake/places/Route.h"

namespace Ovyn::Bake {
namespace {

constexpr float kArcTolerance = 0.05f;  // m between an arc and its chords
constexpr float kLeastGap = 0.005f;     // m between stations
constexpr float kSharpRadius = 0.01f;

struct Corner {
    Vec2 position;
    float radius;
};

std::vector<Corner> ReadCorners(const Recipe& recipe) {
    const float radius = recipe["radius"].Or(kSharpRadius).Positive();
    if (recipe["rectangle"]) {
        const Vec2 half = recipe["rectangle"].Vector2() / 2.0f;
        return {{-half, radius}, {{-half.x, half.y}, radius}, {half, radius}, {{half.x, -half.y}, radius}};
    }
    std::vector<Corner> corners;
    for (const Recipe& point : recipe["points"].Items(2)) {
        const std::vector<float> numbers = point.Numbers(2, 3);
        const Corner corner{{numbers[0], numbers[1]}, numbers.size() == 3 ? numbers[2] : radius};
        // A leg of no length has no direction, and normalising it later would give NaN headings.
        if (!corners.empty() && corners.back().position == corner.position) point.Fail("repeats the point before it");
        if (corner.radius <= 0) point.Fail("the radius must be positive");
        corners.push_back(corner);
    }
    return corners;
}

Vec2 Turned(Vec2 vector, float radians) {
    return vector * std::cos(radians) + Vec2(-vector.y, vector.x) * std::sin(radians);
}

}  // namespace

Mat4 Station::Frame() const {
    return {Vec4(Right(), 0), Vec4(kUp, 0), Vec4(AtHeight(heading, 0), 0), Vec4(AtHeight(position, 0), 1)};
}

Route::Route(const Recipe& recipe) : closed(recipe["rectangle"] || recipe["closed"].Or(false).Flag()) {
    const std::vector<Corner> corners = ReadCorners(recipe);
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = corners[(i + count - 1) % count].position;
        const Vec2 here = corners[i].position;
        const Vec2 after = corners[(i + 1) % count].position;
        if (closed || (i > 0 && i + 1 < count)) {
            AddCorner(before, here, after, corners[i].radius);
        } else {
            AddStation(here, glm::normalize(i == 0 ? after - here : here - before), false);
        }
    }
    // The repeated station makes the last leg count towards Length. Distance 0 lies where the
    // first corner's arc begins, not at the corner itself.
    if (closed) AddStation(stations.front().position, stations.front().heading, false);
    if (stations.size() < 2) recipe.Fail("the route has no length");
}

void Route::AddCorner(Vec2 before, Vec2 corner, Vec2 after, float radius) {
    const Vec2 in = glm::normalize(corner - before);
    const Vec2 out = glm::normalize(after - corner);
    // Positive turns left: from heading (1, 0) towards (0, 1), while Right() there is (0, -1).
    const float angle = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
    const Vec2 entry = corner - in * radius * std::tan(std::abs(angle) / 2);
    // Points from the arc's centre to its entry, so entry - spoke is the centre.
    const Vec2 spoke = Vec2(in.y, -in.x) * std::copysign(radius, angle);
    // A chord over t radians strays about radius × t² / 8 from its arc. At radius 10 a step may
    // span 0.2 radians, so a right angle takes 8 steps. Without a turn there are none, and one
    // station is left at the corner.
    const int steps = static_cast<int>(std::ceil(std::abs(angle) / std::sqrt(8 * kArcTolerance / radius)));
    for (int step = 0; step <= steps; ++step) {
        const float turn = angle * Fraction(step, std::max(steps, 1));
        AddStation(entry - spoke + Turned(spoke, turn), Turned(in, turn), step < steps);
    }
}

void Route::AddStation(Vec2 position, Vec2 heading, bool bendsAhead) {
    if (stations.empty()) return stations.push_back({position, heading, 0, bendsAhead});
    const float gap = glm::distance(stations.back().position, position);
    // Too close a station is dropped and only its bendsAhead is kept. Gaps of at least kLeastGap
    // keep At from dividing by zero.
    if (gap < kLeastGap) {
        stations.back().bendsAhead = bendsAhead;
    } else {
        stations.push_back({position, heading, Length() + gap, bendsAhead});
    }
}

Station Route::At(float distance) const {
    if (closed) distance = glm::mod(distance, Length());
    // Leaving the first and last stations out of the search ensures a neighbour on both sides.
    // Beyond the ends of an open route, the outer leg is extended.
    const auto next =
        std::ranges::upper_bound(stations.begin() + 1, stations.end() - 1, distance, {}, &Station::distance);
    const Station& last = *(next - 1);
    const float share = (distance - last.distance) / (next->distance - last.distance);
    return {glm::mix(last.position, next->position, share),
            glm::normalize(glm::mix(last.heading, next->heading, share)), distance, last.bendsAhead};
}

std::vector<Station> Route::Stretch(float from, float to, float step) const {
    // Stations on the way become marks too, so that no bend is cut short. From 0 to 100 with a
    // station at 30 and a step of 40, the result lies at 0, 30, 65 and 100.
    std::vector<float> marks{from};
    for (const Station& station : stations) {
        if (station.distance > from && station.distance < to) marks.push_back(station.distance);
    }
    marks.push_back(to);

    std::vector<Station> stretch;
    for (size_t i = 1; i < marks.size(); ++i) {
        const int pieces = static_cast<int>(std::ceil((marks[i] - marks[i - 1]) / step));
        for (int piece = 0; piece < pieces; ++piece) {
            stretch.push_back(At(glm::mix(marks[i - 1], marks[i], Fraction(piece, pieces))));
        }
    }
    stretch.push_back(At(to));
    // At wraps the full length of a closed route to 0, which would send the distances backwards at
    // the end.
    stretch.back().distance = to;
    return stretch;
}

std::vector<Vec2> Route::Outline() const {
    std::vector<Vec2> outline;
    outline.reserve(stations.size());
    for (const Station& station : stations) outline.push_back(station.position);
    if (closed) outline.pop_back();
    return outline;
}

}  // namespace Ovyn::Bake
