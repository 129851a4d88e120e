/*
 * Loads materials and gives access to some of their fields by property name. Two lookup functions
 * translate a name into a pointer to a member, and the getters, setters and HasProperty all go
 * through them, so they agree on which names exist. The texture has a single name, which is
 * compared directly.
 */
#include "engine/render/Material.h"

#include "engine/core/Assets.h"
#include "engine/core/Records.h"
#include "engine/render/Model.h"

namespace Ovyn {
namespace {

constexpr float kLeastGloss = 0.3f;  // a duller surface shows next to nothing of the sky
constexpr std::string_view kTextureProperty = "_MainTex";

// Null for an unknown name. Both base colour names lead to the same member, so writing one changes
// what the other reads.
Color Material::* ColorNamed(std::string_view name) {
    if (name == "_Color" || name == "_BaseColor") return &Material::Color;
    return name == "_EmissionColor" ? &Material::Emission : nullptr;
}

float Material::* NumberNamed(std::string_view name) {
    if (name == "_Metallic") return &Material::Metallic;
    return name == "_Glossiness" ? &Material::Smoothness : nullptr;
}

}  // namespace

void Material::Describe(Description<Material>& type) {
    OVYN_FIELDS(type, Name, Color, Texture, Tiling, Offset, Metallic, Smoothness, ClearCoat, Emission, Lit, Blend,
                DoubleSided, CastShadows, DepthBias, Order, DetailLimit, ReadiesInBackground);
}

std::shared_ptr<Material> Material::LoadPath(const std::string& path) {
    // A path that names a model's part is left to the model and never looked up as a file.
    if (Model::NamesPart(path)) return Model::LoadPart(path, &Model::Materials);
    const auto file = Assets::FindFile("materials", path, ".json");
    if (!file) return nullptr;
    auto material = std::make_shared<Material>(ReadContent<Material>(Assets::LoadJson(*file)));
    // A file called red.json without a name of its own yields "red".
    if (material->Name.empty()) material->Name = file->stem();
    return material;
}

bool Material::IsGlossy() const {
    // Any one of the three finishes is enough: smoothness 0.2 alone is too dull, but with metallic
    // 0.1 the surface counts as glossy. Being unlit or having a DetailLimit of 199 rules it out
    // regardless.
    return Lit && DetailLimit >= kFullDetail && (Smoothness >= kLeastGloss || Metallic > 0 || ClearCoat > 0);
}

bool Material::HasProperty(std::string_view name) const {
    return ColorNamed(name) || NumberNamed(name) || name == kTextureProperty;
}

Color Material::GetColor(std::string_view name) const {
    const auto member = ColorNamed(name);
    // An unknown name reads as clear, which a stored colour may also be; HasProperty tells them
    // apart.
    return member ? this->*member : kClear;
}

void Material::SetColor(std::string_view name, const Ovyn::Color& value) {
    if (const auto member = ColorNamed(name)) this->*member = value;
}

float Material::GetFloat(std::string_view name) const {
    const auto member = NumberNamed(name);
    return member ? this->*member : 0;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const auto member = NumberNamed(name)) this->*member = value;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Ovyn::Texture> value) {
    if (name == kTextureProperty) Texture = std::move(value);
}

}  // namespace Ovyn
