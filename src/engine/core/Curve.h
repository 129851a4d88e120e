#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"

namespace Ovyn {

/// A cubic curve through keys, level beyond its ends.
/// In content: [[time, value], ...] for flat tangents, or [[time, value, inSlope, outSlope], ...].
struct Curve {
    struct Key {
        float Time = 0, Value = 0, InSlope = 0, OutSlope = 0;
    };
    std::vector<Key> Keys;  // in time order

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    /// Inserts the key in time order; one at a time that already has a key is ignored.
    void Add(const Key& key);
    /// 0 without keys.
    float Evaluate(float time) const;

    static Curve FromJson(const Json& json);
    Json ToJson() const;
};

/// Colours blended along 0..1. In content: [[time, colour], ...].
struct ColorRamp {
    struct Key {
        float Time = 0;
        Color Value;
    };
    std::vector<Key> Keys;  // in time order

    /// White without keys.
    Color Evaluate(float time) const;

    static ColorRamp FromJson(const Json& json);
    Json ToJson() const;
};

}  // namespace Ovyn
