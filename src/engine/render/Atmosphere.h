#pragma once

#include "engine/render/AtmosphereSettings.h"
#include "engine/render/Enlisted.h"

namespace Ovyn {

/// Gives a place its sky and haze.
class Atmosphere : public Enlisted<Atmosphere>, public AtmosphereSettings {
public:
    static void Describe(Description<Atmosphere>& type);
    /// Those of the atmosphere that was enabled last, or the defaults.
    static AtmosphereSettings Current();
};

}  // namespace Ovyn
