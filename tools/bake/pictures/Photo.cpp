/*
 * Lights models with a painted sky and a low sun, and photographs them through Film. Add flattens
 * a model into one subject per material and prepares its ground shadow once; Photograph can then
 * be called for many shots, since it changes nothing in the set. Shade computes each point's
 * colour, taking both soft light and reflections from Surroundings.
 */
#include "bake/pictures/Photo.h"

#include "bake/kit/RayCaster.h"
#include "bake/kit/Solids.h"
#include "bake/pictures/Film.h"

namespace Ovyn::Bake {
namespace {

const Vec3 kTowardSun = Unit({0.55f, 0.65f, 0.5f});
constexpr Vec3 kSunlight{0.95f, 0.84f, 0.68f};
constexpr float kLacquerReflectance = 0.05f;

/// What a surface mirrors: sand, a hazy horizon, blue above. Rough surfaces see it blurred.
Vec3 Surroundings(Vec3 direction, float blur) {
    const Vec3 sky =
        glm::mix(Vec3(1.5f, 1.3f, 1.1f), Vec3(0.45f, 0.62f, 1.0f), glm::smoothstep(0.0f, 0.6f, direction.y));
    const Vec3 ground = glm::mix(Vec3(0.22f, 0.17f, 0.13f), Vec3(0.06f), glm::smoothstep(0.0f, 0.5f, -direction.y));
    // Blur widens both the horizon and the glare, and the small constant keeps the divisions below
    // finite. At blur 0 the glare has an exponent of about 133 and a factor of 5.3; at 1.6 these
    // are 1.2 and 0.05.
    const float edge = 0.015f + blur;
    const float glare = std::pow(std::max(glm::dot(direction, kTowardSun), 0.0f), 2 / edge) * 0.08f / edge;
    return glm::mix(ground, sky, glm::smoothstep(-edge, edge, direction.y)) + kSunlight * glare;
}

/// With premultiplied alpha.
Vec4 Shade(const Vertex& point, const Finish& finish, Vec4 texel, Vec3 eye) {
    const Vec4 colour = finish.colour * point.colour * texel;
    const Vec3 base(colour);
    const Vec3 view = Unit(point.position - eye);
    const Vec3 mirrored = glm::reflect(view, point.normal);
    const float roughness = 1 - finish.smoothness;

    const Vec3 light = Surroundings(point.normal, 1.6f) * 0.55f +
                       kSunlight * std::max(glm::dot(point.normal, kTowardSun), 0.0f) * 0.75f;
    const Vec3 body =
        base * (glm::mix(light, Surroundings(mirrored, 0.25f + roughness), finish.metallic) + finish.emission);
    // This is 0 where the surface faces the eye and 1 where it is seen edge-on. At smoothness 0.5
    // the gloss so goes from 0.0125 to 0.175.
    const float grazing = std::pow(1 - glm::clamp(-glm::dot(view, point.normal), 0.0f, 1.0f), 5.0f);
    const float gloss = glm::mix(kLacquerReflectance, 0.7f, grazing) * finish.smoothness * finish.smoothness;
    // The gloss is not scaled by alpha, so even a nearly clear surface keeps its reflections.
    return {body * colour.a * (1 - gloss) + Surroundings(mirrored, roughness * roughness) * gloss, colour.a};
}

/// A sheet on the ground whose alpha is the share of the sky that `caster` hides.
Shape SoftShadow(const Shape& caster) {
    constexpr float kSpread = 0.7f;
    const Extent bounds = caster.Bounds();
    const Vec2 low = Vec2(bounds.low.x, bounds.low.z) - kSpread;
    const Vec2 high = Vec2(bounds.high.x, bounds.high.z) + kSpread;
    Shape sheet =
        Sheet(24, 36, [&](Vec2 uv) { return Vec3(glm::mix(low.x, high.x, uv.x), 0, glm::mix(low.y, high.y, uv.y)); });
    Occlude(sheet, RayCaster(caster), {.reach = 1.5f, .strength = 1, .rays = 32});
    return sheet.Edit([](Vertex& vertex) {
        const Vec2 fromEdge = glm::smoothstep(0.0f, 0.15f, glm::min(vertex.uv, 1.0f - vertex.uv));
        // Red at 0.6 gives (1 - 0.6) * 1.25 = 0.5 alpha, and the cap keeps some ground visible in
        // the darkest places. The fade over the outer 15 percent hides the edge of the sheet.
        vertex.colour = {0, 0, 0, std::min((1 - vertex.colour.r) * 1.25f, 0.92f) * fromEdge.x * fromEdge.y};
    });
}

}  // namespace

void PhotoSet::Add(const Model& model, const std::map<std::string, const Picture*>& textures) {
    const Surfaces surfaces = model.root.Flattened();
    shadows.push_back(SoftShadow(Merged(surfaces)));
    for (const auto& [material, shape] : surfaces) {
        subjects.push_back({shape, model.finishes.contains(material) ? model.finishes.at(material) : Finish(),
                            textures.contains(material) ? textures.at(material) : nullptr});
    }
}

Picture PhotoSet::Photograph(const Shot& shot) const {
    Film film(shot);
    for (const Shape& shadow : shadows) {
        film.Draw(shadow, Film::Pass::Blend, [](const Vertex& point) { return point.colour; });
    }
    // The first vertex decides for the whole shape, so a subject needs at least one vertex; the
    // alpha of its finish and texture is not considered.
    const auto isSheer = [](const Subject& subject) { return subject.shape.vertices.front().colour.a < 1; };
    for (const Subject& subject : subjects) {
        if (!isSheer(subject)) film.Draw(subject.shape, Film::Pass::Depth, {});
    }
    // Solid subjects come first so that sheer ones blend over them. Sheer ones record no depth and
    // cover each other in the order they were added.
    for (const bool sheer : {false, true}) {
        for (const Subject& subject : subjects) {
            if (isSheer(subject) != sheer) continue;
            film.Draw(subject.shape, Film::Pass::Blend, [&](const Vertex& point) {
                return Shade(point, subject.finish, subject.texture ? subject.texture->Sample(point.uv) : Vec4(1),
                             shot.eye);
            });
        }
    }
    return film.Develop();
}

}  // namespace Ovyn::Bake
