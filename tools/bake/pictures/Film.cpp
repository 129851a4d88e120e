/*
 * Draws triangles into an oversampled buffer and averages it down to a picture. Draw projects each
 * triangle and tests its pixels against the recorded nearness, which Depth passes write and Blend
 * passes only read. Solid shapes therefore need their Depth pass before colour is laid down, and
 * colours stack in drawing order. Develop then adds the backdrop and undoes the premultiplied
 * alpha.
 */
#include "bake/pictures/Film.h"

namespace Ovyn::Bake {
namespace {

constexpr int kOversampling = 2;

float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

}  // namespace

Film::Film(const Shot& shot)
    : shot(shot),
      size(glm::ivec2(shot.width, shot.height) * kOversampling),
      toView(glm::inverse(Euler(EulerToward(shot.target - shot.eye)))),
      focalLength(static_cast<float>(size.y) / 2 / std::tan(glm::radians(shot.fieldOfView) / 2)),
      colours(size.x * size.y, Vec4(0)),
      nearness(size.x * size.y, 0) {}

// One over the depth changes evenly across the film, as the depth itself does not, so DrawTriangle
// can interpolate it.
Vec3 Film::Project(Vec3 point) const {
    const Vec3 seen = toView * (point - shot.eye);
    return {Vec2(size) / 2.0f + Vec2(seen.x, -seen.y) * focalLength / seen.z, 1 / seen.z};
}

void Film::Draw(const Shape& shape, Pass pass, const Shader& shader) {
    for (const Triangle& corners : shape.triangles) {
        DrawTriangle(shape.vertices[corners.x], shape.vertices[corners.y], shape.vertices[corners.z], pass, shader);
    }
}

void Film::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, Pass pass, const Shader& shader) {
    const Vec3 p = Project(a.position);
    const Vec3 q = Project(b.position);
    const Vec3 r = Project(c.position);
    const float area = Side(p, q, r);
    // Film y runs down, so a front face has a positive area; faces seen from behind or edge-on are
    // dropped.
    if (area <= 0 || std::min({p.z, q.z, r.z}) <= 0) return;

    const glm::ivec2 low = glm::clamp(Vec2(glm::min(p, glm::min(q, r))), Vec2(0), Vec2(size));
    const glm::ivec2 high = glm::clamp(Vec2(glm::max(p, glm::max(q, r))) + 1.0f, Vec2(0), Vec2(size));
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 centre = Vec2(x, y) + 0.5f;
            // Each share is divided by its corner's depth. Midway on film between depths 1 and 3
            // the shares are 0.5 and 0.167, so near is 0.667, the depth 1.5, and the far corner
            // counts for a quarter.
            const Vec3 weights =
                Vec3(Side(q, r, centre) * p.z, Side(r, p, centre) * q.z, Side(p, q, centre) * r.z) / area;
            const float near = weights.x + weights.y + weights.z;
            const int pixel = y * size.x + x;
            // Equal nearness passes, so a face can be coloured after its own Depth pass.
            if (std::min({weights.x, weights.y, weights.z}) < 0 || near < nearness[pixel]) continue;
            if (pass == Pass::Depth) {
                nearness[pixel] = near;
                continue;
            }
            const Vertex onSide = Between(a, b, weights.y / std::max(weights.x + weights.y, 1e-12f));
            const Vec4 colour = glm::min(shader(Between(onSide, c, weights.z / near)), 1.0f);
            colours[pixel] = colour + colours[pixel] * (1 - colour.a);
        }
    }
}

Picture Film::Develop() const {
    Picture picture(shot.width, shot.height);
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            Vec4 colour(0);
            for (int i = 0; i < kOversampling * kOversampling; ++i) {
                colour +=
                    colours[(y * kOversampling + i / kOversampling) * size.x + x * kOversampling + i % kOversampling];
            }
            colour /= kOversampling * kOversampling;
            const Vec2 uv(Fraction(2 * x + 1, 2 * shot.width), 1 - Fraction(2 * y + 1, 2 * shot.height));
            if (shot.backdrop) colour += shot.backdrop->Sample(uv) * (1 - colour.a);
            if (colour.a > 0) picture.Set(x, y, {Vec3(colour) / colour.a, colour.a});
        }
    }
    return picture;
}

}  // namespace Ovyn::Bake
