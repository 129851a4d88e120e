/*
 * Looks up layer names in a JSON list and builds masks from them. Of ignores a name that
 * LayerIndex does not find, whereas FromJson reads list entries through ReadLayer, which throws.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Assets.h"

namespace Ovyn {

int LayerIndex(std::string_view name) {
    // Read once, at the first call, and kept from then on.
    static const Json names = Json::Load(Assets::ProjectFolder() / "content" / "layers.json");
    for (int layer = 0; layer < names.Size(); ++layer) {
        if (names[layer].AsString() == name) return layer;
    }
    return -1;
}

int ReadLayer(const Json& json) {
    const int layer = json.IsString() ? LayerIndex(json.AsString()) : json.AsInt();
    // In effect a range check: 0 to 31 pass, and the -1 of a failed lookup throws.
    if (!LayerMask::All().Has(layer)) throw JsonError(fmt::format("unknown layer {}", json.Dump()));
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const int layer = LayerIndex(name); layer >= 0) mask.Bits |= 1u << layer;
    }
    return mask;
}

LayerMask LayerMask::FromJson(const Json& json) {
    if (json.IsNumber()) return {static_cast<std::uint32_t>(json.AsInt64())};
    if (json == "All") return All();
    if (json.Has("except")) return ~FromJson(json["except"]);
    LayerMask mask;
    for (const Json& layer : json.Items()) mask.Bits |= 1u << ReadLayer(layer);
    return mask;
}

}  // namespace Ovyn
