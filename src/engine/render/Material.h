#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/render/Texture.h"

namespace Ovyn {

enum class BlendMode { Opaque, Cutout, Alpha, Additive };

/// How a surface looks: `materials/<path>.json`, or "<model>#<name>" for one that a model brings along.
/// The surface's colour is `Color` times the texture times the vertex colour.
class Material : public Asset {
public:
    static constexpr int kFullDetail = 200;

    std::string Name;  ///< The last part of its path, unless it says otherwise.
    Ovyn::Color Color = kWhite;
    std::shared_ptr<Ovyn::Texture> Texture;
    Vec2 Tiling{1};
    Vec2 Offset{0};
    float Metallic = 0;
    float Smoothness = 0;
    float ClearCoat = 0;            ///< 1 for car paint: a mirror-like lacquer over the colour.
    Ovyn::Color Emission = kBlack;  ///< Times the texture and the vertex colour; may exceed 1.
    bool Lit = true;
    BlendMode Blend = BlendMode::Opaque;
    bool DoubleSided = false;
    bool CastShadows = true;
    float DepthBias = 0;            ///< 1, 2, ...: wins over a surface that it lies flat on.
    int Order = 0;                  ///< Blended surfaces are drawn by this, then from far to near.
    int DetailLimit = kFullDetail;  ///< Anything less leaves out reflections and highlights.
    /// The texture is unpacked and put on the device over the frames after it is first drawn, and the surface is left
    /// out until then: for a large picture that first shows in play, where doing it at once would stall a frame.
    bool ReadiesInBackground = false;

    static void Describe(Description<Material>& type);
    static std::shared_ptr<Material> LoadPath(const std::string& path);

    bool IsBlended() const { return Blend == BlendMode::Alpha || Blend == BlendMode::Additive; }
    /// Whether it takes the costlier shader that mirrors the sky.
    bool IsGlossy() const;

    // By property name: "_Color" or "_BaseColor", "_EmissionColor", "_Metallic", "_Glossiness", "_MainTex".
    // Writing a property that does not exist changes nothing.
    bool HasProperty(std::string_view name) const;
    Ovyn::Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Ovyn::Color& value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetTexture(std::string_view name, std::shared_ptr<Ovyn::Texture> value);
};

}  // namespace Ovyn
