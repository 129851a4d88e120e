#pragma once

#include "engine/core/Color.h"

namespace Ovyn {

/// Sky, haze and the light that comes from all around. The defaults are a late afternoon in the desert.
struct AtmosphereSettings {
    Color Zenith{0.29f, 0.52f, 0.80f};
    Color Horizon{0.90f, 0.82f, 0.72f};  ///< Also the colour of the fog.
    Color Ground{0.52f, 0.44f, 0.35f};   ///< What paint mirrors below the horizon.
    Color LightFromAbove{0.67f, 0.72f, 0.82f};
    Color LightFromBelow{0.64f, 0.55f, 0.45f};
    float CloudCover = 0.45f;
    float FogDistance = 1100;  ///< Metres after which under a third of a thing's own colour is left.
    float Exposure = 1;
    float ShadowDistance = 70;  ///< Metres ahead of the camera; the less, the sharper.
    float Studio = 0;           ///< 1 indoors: paint mirrors soft boxes, and the sky shows no sun.
    bool MirrorFloor = false;   ///< Mirrors the scene in y = 0, to be seen through a blended floor.
};

}  // namespace Ovyn
