#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/Json.h"

namespace Ovyn {

inline constexpr int kLayerCount = 32;

/// The place of a name in `content/layers.json`; -1 for an unknown one.
int LayerIndex(std::string_view name);
/// A layer by name or number. Throws JsonError for an unknown one.
int ReadLayer(const Json& json);

/// A set of layers. In content: a list of names, "All", {"except": [names]}, or the bits as a number.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Unknown names add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return layer >= 0 && layer < kLayerCount && (Bits >> layer & 1) != 0; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    bool operator==(const LayerMask&) const = default;

    static LayerMask FromJson(const Json& json);
    Json ToJson() const { return Bits; }
};

}  // namespace Ovyn
