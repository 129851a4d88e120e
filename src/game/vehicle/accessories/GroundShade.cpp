/*
 * Draws a soft dark pool on the ground beneath a car. Submit looks for the ground with a ray, has
 * AddPool build the mesh on the first hit, and then places that same mesh by transform. Height and
 * tilt change only the tint, so the size and Darkness of the first build stay in the mesh.
 */
#include "game/vehicle/accessories/GroundShade.h"

#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"

namespace Ovyn {
namespace {

constexpr float kLift = 0.025f;      // m: over road markings and skid marks
constexpr float kFadeHeight = 1.5f;  // m above the ground at which a car leaves no shade
constexpr float kCornerRadius = 0.45f;
constexpr int kStepsPerCorner = 3;
constexpr int kUnderDecalsAndGlass = -2;

struct Ring {
    float Radius;  // m around the four corners
    float Darkness;
};
// From the inside out. Ring centres lie 0.45 m inside the outline, so the last ring, at 0.95 m,
// ends 0.5 m beyond it with no darkness left.
constexpr Ring kRings[] = {{0.1f, 1}, {0.4f, 0.6f}, {0.6f, 0.2f}, {0.95f, 0}};

/// A rounded rectangle that fades outwards, level around the origin.
void AddPool(FlatBatch& batch, const Vec2& halfSize, float darkness) {
    constexpr int kPoints = 4 * (kStepsPerCorner + 1);
    std::vector<FlatVertex> vertices;
    std::vector<int> triangles;
    for (const Ring& ring : kRings) {
        const int first = static_cast<int>(vertices.size());
        for (int point = 0; point < kPoints; ++point) {
            const int corner = point / (kStepsPerCorner + 1);
            const Vec3 side = glm::sign(Euler(0, 45 + 90 * corner, 0) * kForward);
            // Corner 0 turns through 0, 30, 60 and 90 degrees, and corner 1 starts at 90 again:
            // the shared direction makes the straight side between them.
            const Vec3 outwards = Euler(0, 90.0f * (point - corner) / kStepsPerCorner, 0) * kForward;
            const Vec3 place =
                side * Vec3(halfSize.x - kCornerRadius, 0, halfSize.y - kCornerRadius) + outwards * ring.Radius;
            vertices.push_back({place, {}, kBlack.WithAlpha(darkness * ring.Darkness)});

            const int here = first + point;
            const int next = first + (point + 1) % kPoints;
            // The innermost ring is filled as a fan from its first vertex; later rings are joined
            // to the one before, kPoints back.
            if (first == 0) {
                triangles.insert(triangles.end(), {0, here, next});
            } else {
                triangles.insert(triangles.end(), {here - kPoints, here, next, here - kPoints, next, next - kPoints});
            }
        }
    }
    batch.Add({}, vertices, triangles);
}

}  // namespace

void GroundShade::Describe(Description<GroundShade>& type) {
    type.Base<Renderer>();
    OVYN_FIELDS(type, Outline, Ground, Darkness);
}

void GroundShade::Submit(const View&, DrawList& list) {
    if (!Outline || !Outline->Mesh) return;
    const Bounds& body = Outline->Mesh->Bounds();
    const SceneObject& car = Outline->Node();
    // Reaches kFadeHeight below the car's origin when the car is upright: a centre 0.6 m up gives
    // a ray of 2.1 m.
    const auto ground = Physics::Raycast(car.PointToWorld(body.Center()), -kUp, body.Center().y + kFadeHeight, Ground,
                                         Triggers::Ignore);
    if (!ground) return;

    if (batch.Runs().empty()) AddPool(batch, {body.Extents().x, body.Extents().z}, Darkness);
    // The origin's height above the ground sets the strength: 0.8 m gives (0.8 - 1.5) / (0.1 -
    // 1.5) = 0.5. A car on its side or roof leaves no shade.
    const float strength = InverseLerp(kFadeHeight, 0.1f, ground->Distance - body.Center().y) * Clamp01(car.Up().y);
    const Quat level = LookRotation(ProjectOnPlane(car.Forward(), ground->Normal), ground->Normal);
    list.Flats.push_back({&batch, Compose(ground->Point + ground->Normal * kLift, level), WorldBounds(),
                          kWhite.WithAlpha(strength), kUnderDecalsAndGlass});
}

}  // namespace Ovyn
