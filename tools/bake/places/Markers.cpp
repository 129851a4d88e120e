/*
 * Turns a placement into a JSON object with one child for each copy. The children are collected
 * first, because lists in the parent may need their names, and are attached last.
 */
#include "bake/places/Markers.h"

#include <fmt/format.h>

namespace Ovyn::Bake {
namespace {

Json WithName(Json entry, const std::string& name) {
    if (entry.is_structured()) {
        for (Json& member : entry) member = WithName(member, name);
    } else if (entry.is_string() && entry.get<std::string>().starts_with('#')) {
        return name + entry.get<std::string>().substr(1);
    }
    return entry;
}

void ListChildren(Json& value, const Json& children) {
    if (value.is_object()) {
        // A list of one counts as a template if filling in an empty name changes it, which finds a
        // leading "#" at any depth.
        for (Json& member : value) ListChildren(member, children);
    } else if (value.is_array() && value.size() == 1 && WithName(value, "") != value) {
        // Copied, since the list is cleared before it is refilled.
        const Json entry = value.front();
        value.clear();
        for (const auto& child : children.items()) value.push_back(WithName(entry, child.key()));
    }
}

}  // namespace

Json BuildMarkers(const Recipe& recipe, const Routes& routes, Site& site) {
    Json children = Json::object();
    for (const Mat4& copy : Placement(recipe, routes).Copies(Mat4(1), site)) {
        Json child = recipe["each"].Or(Json::object()).Raw();
        child["position"] = ToJson(Vec3(copy[3]));
        // Taken from the copy's z axis alone, so a roll about that axis is lost.
        child["rotation"] = ToJson(EulerToward(copy[2]));
        children[fmt::format("{} {}", recipe["name"].Text(), children.size())] = child;
    }
    Json object = recipe["object"].Or(Json::object()).Raw();
    ListChildren(object, children);
    object["children"] = children;
    return object;
}

}  // namespace Ovyn::Bake
