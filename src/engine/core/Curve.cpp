/*
 * Evaluates number curves and colour ramps and converts both to and from JSON. Both find the two
 * keys around a time by binary search, which needs Keys in time order, and hold the end values
 * outside them. Curves then apply their tangents, while ramps blend linearly.
 */
#include "engine/core/Curve.h"

#include "engine/core/Records.h"

namespace Ovyn {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = RatioOrZero(toValue - fromValue, toTime - fromTime);
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

void Curve::Add(const Key& key) {
    const auto place = std::ranges::lower_bound(Keys, key.Time, {}, &Key::Time);
    // The first key at a time wins.
    if (place == Keys.end() || place->Time != key.Time) Keys.insert(place, key);
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    // The search gives a.Time <= time < b.Time, so span is above 0 even where two keys share a
    // time.
    const Key &a = *(next - 1), &b = *next;
    const float span = b.Time - a.Time;
    const float t = (time - a.Time) / span;
    // A cubic Hermite curve: the slopes add nothing at either end. Linear(0, 0, 2, 4) at time 0.5
    // has t = 0.25 and gives 0.625 + 0.375 = 1.
    return SmoothStep(a.Value, b.Value, t) + span * t * (1 - t) * ((1 - t) * a.OutSlope - t * b.InSlope);
}

Curve Curve::FromJson(const Json& json) {
    Curve curve;
    for (const Json& key : json.Items()) {
        // Going through Add sorts the keys, whatever order the content has.
        curve.Add({key[0].AsFloat(), key[1].AsFloat(), key[2].AsFloat(0), key[3].AsFloat(0)});
    }
    return curve;
}

Json Curve::ToJson() const {
    Json::Array keys;
    for (const Key& key : Keys) keys.emplace_back(Json::Array{key.Time, key.Value, key.InSlope, key.OutSlope});
    return keys;
}

Color ColorRamp::Evaluate(float time) const {
    if (Keys.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    return Lerp((next - 1)->Value, next->Value, InverseLerp((next - 1)->Time, next->Time, time));
}

ColorRamp ColorRamp::FromJson(const Json& json) {
    ColorRamp ramp;
    // Keys are appended as listed, so the content must give them in time order.
    for (const Json& key : json.Items()) ramp.Keys.push_back({key[0].AsFloat(), ReadContent<Color>(key[1])});
    return ramp;
}

Json ColorRamp::ToJson() const {
    Json::Array keys;
    // Hex text stores 8 bits per channel, so finer differences are lost on saving.
    for (const Key& key : Keys) keys.emplace_back(Json::Array{key.Time, "#" + key.Value.ToHex()});
    return keys;
}

}  // namespace Ovyn
