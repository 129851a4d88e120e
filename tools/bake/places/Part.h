#pragma once

#include <optional>

#include "bake/places/Placement.h"
#include "bake/places/RouteFigures.h"
#include "bake/places/Scenery.h"

namespace Ovyn::Bake {

class PropLibrary;

/// What a part hands down to the parts inside it, unless they say otherwise.
struct Style {
    std::optional<std::string> material{};
    std::optional<Vec4> colour{};
    std::optional<const Range*> range{};
    std::optional<const Solid*> solid{};
    std::optional<Vec4> sign{};  ///< column, row, width and height on the sheet of signs
    std::optional<std::shared_ptr<const Route>> route{};

    Style Within(const Style& outer) const;
};

/// A piece of a place: a figure, a prop, further parts, or several of these, placed once or many times.
class Part {
public:
    Part(const Recipe& recipe, const Routes& routes, PropLibrary& props);

    void Build(Scenery& scenery, Site& site, const Mat4& parent = Mat4(1), const Style& outer = {}) const;

private:
    Shape FigureIn(const Style& style) const;
    void AddCopy(Shape shape, const Style& style, Scenery& scenery, const Site& site) const;

    Recipe source;
    Placement placement;
    Style ownStyle;
    Shape figure;
    RouteFigure routeFigure;
    bool hidden;
    bool followsSand;
    std::vector<std::shared_ptr<const Part>> parts;
};

/// Parts by name, each read when it is first used.
class PropLibrary {
public:
    void Add(const Recipe& byName);
    std::shared_ptr<const Part> Find(const Recipe& name);

private:
    std::map<std::string, Recipe> recipes;
    std::map<std::string, std::shared_ptr<const Part>> props;  ///< none while it is being read
};

}  // namespace Ovyn::Bake
