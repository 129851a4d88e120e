#pragma once

#include <optional>

#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/Target.h"

namespace Ovyn::Gl {

/// Draws one camera's picture: shadows, solid surfaces, the sky behind them, then all that is blended.
class ShotPainter {
public:
    explicit ShotPainter(Device& device);
    void Paint(const Shot& shot, const Target& target);

private:
    /// One walk over a shot's draws: the real one, or its image in the floor.
    struct Pass {
        const Ovyn::Shot& Shot;
        Vec3 Eye;
        Mat4 OffsetToClip;
        bool IsMirrored;
    };

    void Begin(const Pass& pass);
    void Rehearse(const Pass& pass);
    void PaintSolid(const Pass& pass, bool glossy);
    void PaintSky(const Shot& shot);
    void PaintBlended(const Pass& pass);
    /// With `alwaysLamps` it takes the shader for lamps although none is near.
    void PaintMesh(const Pass& pass, const MeshDraw& draw, bool alwaysLamps = false);
    void UseMaterial(const Material& material, unsigned features);

    Device& device;
    Buffer viewBuffer;
    Texture clouds;
    std::optional<ShadowMap> shadowMap;
    const Material* currentMaterial = nullptr;
    unsigned currentFeatures = 0;
    const Program* currentProgram = nullptr;
    bool isTextureWhole = true;  // of the current material; a surface is left out until it is
};

}  // namespace Ovyn::Gl
