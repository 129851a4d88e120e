/*
 * Renders a still picture of the place in software. Each surface is paired with the look of its
 * material and cut off in front of the eye. Opaque surfaces first go through a depth pass; then
 * opaque and finally sheer ones are shaded and blended over a sky. Daylight does the shading, with
 * rays against the uncut shapes for shadows and haze that grows with distance.
 */
#include "bake/places/Preview.h"

#include "bake/kit/RayCaster.h"
#include "bake/pictures/Film.h"

namespace Ovyn::Bake {
namespace {

constexpr glm::ivec2 kSize{640, 360};
constexpr float kFieldOfView = 42;
constexpr Vec3 kSunlight{1.75f, 1.3f, 0.85f};
constexpr Vec3 kSkylight{0.34f, 0.38f, 0.5f};
constexpr Vec3 kHaze{0.9f, 0.68f, 0.45f};
constexpr Vec3 kZenith{0.07f, 0.24f, 0.58f};
constexpr float kHazeDistance = 1700;  // m
constexpr float kShadowDistance = 350;
constexpr float kNearest = 1;

/// What the photograph takes from one of the game's materials.
struct Look {
    std::optional<Picture> picture;
    Vec2 tiling;
    bool isSheer;
    bool isTwoSided;
    bool castsShadows;

    Vec4 At(Vec2 uv) const { return picture ? picture->Sample(uv * tiling) : Vec4(1); }
};

Look ReadLook(const std::string& material, Job& job) {
    const std::string file = "materials/" + material + ".json";
    const Recipe keys = Recipe::Parse(file, job.Read(file));
    return {keys["Texture"] ? std::optional(job.LoadPicture(keys["Texture"].Text())) : std::nullopt,
            keys["Tiling"].Or({1, 1}).Vector2(), keys["Blend"].Or("Opaque").Text() != "Opaque",
            keys["DoubleSided"].Or(false).Flag(), keys["CastShadows"].Or(true).Flag()};
}

/// The film does not clip, so what lies behind the eye is cut away here.
Shape InFrontOf(const Shot& shot, const Shape& shape) {
    const Vec3 ahead = Unit(shot.target - shot.eye);
    // Negative for whatever is behind the plane that lies kNearest ahead of the eye.
    const auto depth = [&](const Vertex& vertex) { return glm::dot(vertex.position - shot.eye, ahead) - kNearest; };
    Shape kept;
    for (const Triangle& triangle : shape.triangles) {
        const size_t first = kept.vertices.size();
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& a = shape.vertices[triangle[corner]];
            const Vertex& b = shape.vertices[triangle[(corner + 1) % 3]];
            if (depth(a) >= 0) kept.AddVertex(a);
            // Depths of 3 and -1 cut the edge at 3 / 4 of its length. A corner exactly on the
            // plane makes the product 0, so it is not added twice.
            if (depth(a) * depth(b) < 0) kept.AddVertex(Between(a, b, depth(a) / (depth(a) - depth(b))));
        }
        // A cut triangle leaves up to 4 corners, joined as a fan: 0 1 2 and 0 2 3. With none left,
        // the loop does not run.
        for (size_t last = first + 2; last < kept.vertices.size(); ++last)
            kept.triangles.emplace_back(first, last - 1, last);
    }
    return kept;
}

Picture Sky(const Shot& shot) {
    const float pitch = EulerToward(shot.target - shot.eye).x;
    // One pixel wide, since the colour varies with height alone.
    Picture sky(1, shot.height);
    for (int row = 0; row < shot.height; ++row) {
        // Looking level, the top row is 21 degrees up. At and below the horizon the sky is pure
        // haze, which thins by a factor of e every 6 degrees.
        const float elevation = (0.5f - Fraction(row, shot.height)) * shot.fieldOfView - pitch;
        sky.Set(0, row, {glm::mix(kZenith, kHaze, std::exp(-std::max(elevation, 0.0f) / 6)), 1});
    }
    return sky;
}

struct Daylight {
    Vec3 eye;
    Vec3 towardSun;
    RayCaster casters;

    /// With premultiplied alpha.
    Vec4 Shade(const Vertex& point, const Look& look) const {
        const Vec4 colour = point.colour * look.At(point.uv);
        const float distance = glm::distance(point.position, eye);
        // Two-sided surfaces such as these get a fixed half of the sun, whichever way they face.
        const float facing = look.isTwoSided ? 0.5f : glm::dot(point.normal, towardSun);
        const bool isShadowed =
            facing <= 0 || (!look.isSheer && distance < kShadowDistance &&
                            casters.Cast(point.position + point.normal * 0.1f, towardSun, kShadowDistance));
        const Vec3 lit = Vec3(colour) * (kSkylight + kSunlight * (isShadowed ? 0 : facing));
        // The root compresses bright light, which levels off near 1.58. At kHazeDistance about 37%
        // of the colour is left and the rest is haze.
        const Vec3 hazed =
            glm::mix(kHaze, lit / glm::sqrt(1.0f + 0.4f * lit * lit), std::exp(-distance / kHazeDistance));
        // Alpha below 0.25 vanishes and above 0.7 is opaque; scaling all four channels
        // premultiplies the colour.
        return Vec4(hazed, 1) * glm::smoothstep(0.25f, 0.7f, colour.a);
    }
};

}  // namespace

Picture PhotographPlace(const Recipe& recipe, const Surfaces& surfaces, Job& job) {
    Shot shot{recipe["eye"].Vector3(), recipe["target"].Vector3(), kFieldOfView, kSize.x, kSize.y};
    const Picture sky = Sky(shot);
    // The shot holds a pointer, so sky has to last until the film is developed.
    shot.backdrop = &sky;

    Film film(shot);
    Shape casters;
    std::vector<std::pair<Shape, Look>> subjects;
    for (const auto& [material, whole] : surfaces) {
        auto& [shape, look] = subjects.emplace_back(InFrontOf(shot, whole), ReadLook(material, job));
        // Takes the uncut shape, because things behind the eye can still throw shadows into the
        // picture.
        if (look.castsShadows) casters.Add(whole);
        if (look.isTwoSided) shape.Add(Shape(shape).Flip());
        if (!look.isSheer) film.Draw(shape, Film::Pass::Depth, {});
    }

    // Minus kForward, because the angles say which way the light travels and shading needs the way
    // back to the sun.
    const Daylight daylight{shot.eye, Euler({recipe["sun"].Vector2(), 0}) * -kForward, RayCaster(std::move(casters))};
    // Sheer surfaces come second, so that they blend over the opaque ones behind them.
    for (const bool sheer : {false, true}) {
        for (const auto& [shape, look] : subjects) {
            if (look.isSheer != sheer) continue;
            film.Draw(shape, Film::Pass::Blend, [&](const Vertex& point) { return daylight.Shade(point, look); });
        }
    }
    return film.Develop();
}

}  // namespace Ovyn::Bake
