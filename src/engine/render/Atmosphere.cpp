/*
 * Registers the fields of an atmosphere and picks the settings in force; disabling the newest
 * atmosphere brings back the one enabled before it.
 */
#include "engine/render/Atmosphere.h"

namespace Ovyn {

void Atmosphere::Describe(Description<Atmosphere>& type) {
    OVYN_FIELDS(type, Zenith, Horizon, Ground, LightFromAbove, LightFromBelow, CloudCover, FogDistance, Exposure,
                ShadowDistance, Studio, MirrorFloor);
}

AtmosphereSettings Atmosphere::Current() {
    if (AllEnabled().empty()) return {};
    return *AllEnabled().back();
}

}  // namespace Ovyn
