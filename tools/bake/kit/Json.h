#pragma once

#include <nlohmann/json.hpp>

#include "bake/kit/Geometry.h"

namespace Ovyn::Bake {

/// Keys keep their order: it is the order of an object's children and components.
using Json = nlohmann::ordered_json;

/// Rounded to a hundredth of a millimetre, so that baked text stays readable.
inline Json ToJson(float number) {
    return std::round(static_cast<double>(number) * 1e5) / 1e5 + 0.0;
}

template <int Length>
Json ToJson(const glm::vec<Length, float>& vector) {
    Json list = Json::array();
    for (int i = 0; i < Length; ++i) list.push_back(ToJson(vector[i]));
    return list;
}

}  // namespace Ovyn::Bake
