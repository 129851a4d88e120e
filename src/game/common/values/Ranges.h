#pragma once

#include "engine/core/Describe.h"

namespace Ovyn {

struct MinMax {
    float Min = 0;
    float Max = 0;

    /// `Max` is tested first, which decides for crossed limits.
    float ClampValue(float value) const { return value > Max ? Max : value < Min ? Min : value; }

    static void Describe(Description<MinMax>& type) { OVYN_FIELDS(type, Min, Max); }
};

/// The range that a slider allows.
struct SliderLimit {
    bool WholeNumbers = false;
    float Min = 0;
    float Max = 0;

    static void Describe(Description<SliderLimit>& type) { OVYN_FIELDS(type, WholeNumbers, Min, Max); }
};

}  // namespace Ovyn
