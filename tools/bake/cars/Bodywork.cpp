/*
 * Sorts a car's pieces by node and material, each tinted with the colour of its look. Both ways of
 * adding ask NodeOf for the node, and AddPair files a mirrored copy under the left-hand name.
 * Looks are fetched with at, which throws on an unknown name, so LookName checks names from a
 * recipe first.
 */
#include "bake/cars/Bodywork.h"

namespace Ovyn::Bake {
namespace {

std::string OnTheLeft(const std::string& node) {
    constexpr std::string_view kRightSide = "Right";
    return node.ends_with(kRightSide) ? node.substr(0, node.size() - kRightSide.size()) + "Left" : node;
}

}  // namespace

Bodywork::Bodywork(const Recipe& table, std::set<std::string> detachable) : detachable(std::move(detachable)) {
    for (const auto& [name, look] : table.Members()) {
        looks[name] = {look["material"].Text(), look["colour"].Or("#FFFFFF").Colour(), look["node"].Or("").Text()};
    }
}

std::string Bodywork::LookName(const Recipe& name) const {
    if (!looks.contains(name.Text())) name.Fail("is not one of the looks");
    return name.Text();
}

std::string Bodywork::NodeOf(const Look& look, const std::string& panel) const {
    // The look's own node wins over a detachable panel. An unpainted piece on a door that does not
    // detach goes to Trim, and so does its mirror image.
    if (!look.node.empty()) return look.node;
    if (detachable.contains(panel)) return panel;
    return look.material == kPaintMaterial ? "Body" : "Trim";
}

void Bodywork::Add(Shape shape, const std::string& lookName, const std::string& panel) {
    const Look& look = looks.at(lookName);
    nodes[NodeOf(look, panel)][look.material].Add(shape.Tint(look.colour));
}

void Bodywork::AddPair(const Shape& shape, const std::string& lookName, const std::string& panel) {
    Add(shape, lookName, panel);
    const Look& look = looks.at(lookName);
    nodes[OnTheLeft(NodeOf(look, panel))][look.material].Add(Shape(shape).Scale({-1, 1, 1}).Tint(look.colour));
}

}  // namespace Ovyn::Bake
