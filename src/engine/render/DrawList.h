#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/FlatBatch.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// What a scene hands to the graphics device for one picture. The pointers are good until it has been drawn.
namespace Ovyn {

struct MeshDraw {
    const Ovyn::Mesh* Mesh = nullptr;
    SubMesh Part;
    const Ovyn::Material* Material = nullptr;
    Mat4 ToWorld;
    Bounds WorldBounds;
    int Layer = 0;
    bool ReceivesShadows = true;
};

struct FlatDraw {
    const FlatBatch* Batch = nullptr;
    Mat4 ToWorld;
    Bounds WorldBounds;
    Color Tint = kWhite;
    int Order = 0;  ///< As a material's.
};

struct DrawList {
    std::vector<MeshDraw> Meshes;
    std::vector<FlatDraw> Flats;
    bool IsForShadows = false;
};

/// A colour as an amount of light, by the shaders' own cheap measure.
inline Vec3 AsLight(const Color& color) {
    return Vec3(color.ToVec4() * color.ToVec4());
}

/// A light near the ground: a cone, or a sphere when the cone is 360° wide.
struct Lamp {
    Vec3 Position;
    Vec3 Direction = kForward;
    Vec3 Radiance;  ///< Linear.
    float Range = 10;
    float ConeAngle = 360;
    std::uint32_t Layers = ~0u;
};

struct Sun {
    Vec3 Towards = kUp;
    Vec3 Radiance;             ///< Linear.
    float ShadowStrength = 0;  ///< 0 casts none.
};

}  // namespace Ovyn
