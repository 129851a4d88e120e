/*
 * Reads parts into a tree and builds that tree into scenery. The constructor reads figure, style,
 * placement and nested parts once; Build then walks the tree, handing each copy's matrix and the
 * merged style down to the children. Finished copies go to the Scenery as colliders, as drawn
 * surfaces or as both. PropLibrary keeps recipes by name and shares one Part among all users of a
 * prop.
 */
#include "bake/places/Part.h"

#include "bake/places/Figures.h"

namespace Ovyn::Bake {
namespace {

constexpr std::string_view kSignMaterial = "Signs";
constexpr Vec2 kSignSheetCells{16, 8};

// A key that is absent leaves its field empty, and that is what lets Within inherit it.
Style ReadStyle(const Recipe& recipe, const Routes& routes) {
    Style style;
    if (recipe["material"]) style.material = recipe["material"].Text();
    if (recipe["colour"]) style.colour = recipe["colour"].Colour();
    if (recipe["range"]) style.range = &recipe["range"].Choice(kRanges);
    if (recipe["solid"]) style.solid = &recipe["solid"].Choice(kSolids);
    if (recipe["route"]) style.route = routes.Read(recipe["route"]);
    if (recipe["sign"]) {
        const std::vector<float> cells = recipe["sign"].Numbers(4, 4);
        style.sign = Vec4(cells[0], cells[1], cells[2], cells[3]);
    }
    return style;
}

/// Stretches some cells of the sheet over a panel, a little inside their edges so that the neighbours do not bleed in.
void ShowSign(Shape& panel, Vec4 cells) {
    constexpr float kInset = 0.02f;
    const Vec2 size = panel.Bounds().Size();
    // Rows are counted from the top but v from the bottom: a sign in row 0, one cell high, starts
    // at 8 - 0 - 1 = 7 cells, or 7.02 / 8 with the inset.
    const Vec2 low = Vec2(cells.x, kSignSheetCells.y - cells.y - cells.w) + kInset;
    const Vec2 span = Vec2(cells.z, cells.w) - 2 * kInset;
    // Dividing by the size turns the panel's metres into 0 to 1, which needs coordinates that
    // start at 0.
    panel.Edit([&](Vertex& vertex) { vertex.uv = (low + span * vertex.uv / size) / kSignSheetCells; });
}

/// Less of the sky reaches the foot of a wall.
void DarkenFoot(Vertex& vertex) {
    constexpr float kDarkest = 0.68f;
    constexpr float kFootHeight = 1.5f;
    // A wall vertex at 0.75 m has an openness of 0.5 and keeps 0.84 of its colour. A surface
    // facing straight up keeps all of it.
    const float openness = std::max(vertex.normal.y, vertex.position.y / kFootHeight);
    vertex.colour *= Vec4(Vec3(glm::mix(kDarkest, 1.0f, glm::clamp(openness, 0.0f, 1.0f))), 1);
}

}  // namespace

Style Style::Within(const Style& outer) const {
    const auto either = [](const auto& own, const auto& inherited) { return own ? own : inherited; };
    // The values must follow the order of the fields in Style.
    return {either(material, outer.material), either(colour, outer.colour), either(range, outer.range),
            either(solid, outer.solid),       either(sign, outer.sign),     either(route, outer.route)};
}

Part::Part(const Recipe& recipe, const Routes& routes, PropLibrary& props)
    : source(recipe),
      placement(recipe, routes),
      ownStyle(ReadStyle(recipe, routes)),
      figure(ReadFigure(recipe)),
      routeFigure(ReadRouteFigure(recipe)),
      hidden(recipe["hidden"].Or(false).Flag()),
      followsSand(recipe["followsSand"].Or(false).Flag()) {
    if (recipe["prop"]) parts.push_back(props.Find(recipe["prop"]));
    for (const Recipe& part : recipe["parts"].Items()) parts.push_back(std::make_shared<Part>(part, routes, props));
}

void Part::Build(Scenery& scenery, Site& site, const Mat4& parent, const Style& outer) const {
    const Style style = ownStyle.Within(outer);
    const Shape shape = FigureIn(style);
    for (const Mat4& copy : placement.Copies(parent, site)) {
        if (!shape.triangles.empty()) AddCopy(Shape(shape).Transform(copy), style, scenery, site);
        // The copy becomes the parent, so counts multiply: 3 copies of a part that holds a row of
        // 4 make 12.
        for (const auto& part : parts) part->Build(scenery, site, copy, style);
    }
}

Shape Part::FigureIn(const Style& style) const {
    // Checked here and not on reading, because the route may come from an outer part.
    if (routeFigure && !style.route) source["route"].Fail("is missing");
    Shape shape = routeFigure && style.route ? routeFigure(**style.route) : figure;
    if (style.material == kSignMaterial) {
        if (!style.sign) source["sign"].Fail("is missing");
        ShowSign(shape, *style.sign);
    }
    return shape.Tint(style.colour.value_or(Vec4(1)));
}

void Part::AddCopy(Shape shape, const Style& style, Scenery& scenery, const Site& site) const {
    // Each vertex gets the height of the sand under it, so a long shape bends with the dunes.
    if (followsSand) shape.Edit([&](Vertex& vertex) { vertex.position.y += site.SandHeight(vertex.position); });
    // Comes before the test for hidden, so that a hidden part can still be solid.
    if (style.solid) scenery.Collide(shape, **style.solid);
    if (hidden) return;
    scenery.Draw(shape.Edit(DarkenFoot), style.material.value_or("Plain"), *style.range.value_or(&kRanges.back()));
}

void PropLibrary::Add(const Recipe& byName) {
    for (const auto& [name, recipe] : byName.Members()) {
        // All libraries share this map, so a name may occur once across them.
        if (!recipes.emplace(name, recipe).second) recipe.Fail("another prop has this name");
    }
}

std::shared_ptr<const Part> PropLibrary::Find(const Recipe& name) {
    const auto recipe = recipes.find(name.Text());
    if (recipe == recipes.end()) name.Fail("names no prop");
    // The empty entry goes in before the prop is read. If A holds B and B holds A, the inner
    // search for A finds that entry still empty and fails instead of recursing for ever. Map
    // iterators stay valid while nested props are added.
    const auto [prop, isNew] = props.try_emplace(recipe->first);
    if (isNew) prop->second = std::make_shared<Part>(recipe->second, Routes(), *this);
    if (!prop->second) name.Fail("the prop contains itself");
    return prop->second;
}

}  // namespace Ovyn::Bake
