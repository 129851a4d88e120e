#pragma once

#include <functional>
#include <map>
#include <memory>

#include "bake/kit/Dice.h"
#include "bake/places/Dunes.h"
#include "bake/places/Route.h"

namespace Ovyn::Bake {

/// The routes that a place has named.
class Routes {
public:
    Routes() = default;
    explicit Routes(const Recipe& byName);

    /// A route by its name, or written out.
    std::shared_ptr<const Route> Read(const Recipe& recipe) const;

private:
    std::map<std::string, std::shared_ptr<const Route>> named;
};

/// What placing needs to know of the place so far.
struct Site {
    const Dunes* dunes = nullptr;
    Dice dice{};

    float SandHeight(Vec3 point) const { return dunes ? dunes->HeightAt(PlanOf(point)) : 0; }
};

/// Where a part or a marker goes, and how often. A copy is varied, scaled, tilted, turned and moved "at"; then doubled
/// by "mirror" or "opposite"; then repeated in a "row", on "spots", "along" a route or by "scatter".
class Placement {
public:
    Placement(const Recipe& recipe, const Routes& routes);

    std::vector<Mat4> Copies(const Mat4& parent, Site& site) const;

    /// The frames that a part is repeated in.
    using Pattern = std::function<std::vector<Mat4>(Site&)>;

private:
    Pattern pattern;
    std::vector<Mat4> sides;
    float variation;
    bool onSand;
};

}  // namespace Ovyn::Bake
