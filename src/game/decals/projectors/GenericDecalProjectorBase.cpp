/*
 * Works out a projector's box in the world, decides whether that box can be used, and resets what
 * a projector remembers about its mesh. HasVolume guards the matrices, so callers get finite ones
 * even from broken placements.
 */
#include "game/decals/projectors/GenericDecalProjectorBase.h"

namespace Ovyn::DecalProjection {
namespace {

// Metres. Within these, no product of a projector's matrices leaves the range of a float.
constexpr float kShortestSide = 1e-6f;
constexpr float kFarthestReach = 1e6f;

}  // namespace

// The box hangs below its origin, hence the centre at half the height: a scale of (2, 4, 2) gives
// a centre at y = -2 and a span from -4 to 0 before turning.
Bounds ProjectorWorldBounds(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Vec3 size = glm::abs(scale);
    return Bounds::Around({0, -size.y / 2, 0}, size).Transformed(Compose(position, Normalized(rotation)));
}

// Comparisons with NaN are false, so a NaN in the scale or position fails here too.
bool GenericDecalProjectorBase::HasVolume() const {
    const Vec3 size = glm::abs(Scale());
    const auto isWithinReach = [](const Vec3& v) { return glm::all(glm::lessThan(glm::abs(v), Vec3(kFarthestReach))); };
    return glm::all(glm::greaterThan(size, Vec3(kShortestSide))) && isWithinReach(size) && isWithinReach(Position()) &&
           IsFinite(Rotation());
}

Mat4 GenericDecalProjectorBase::ProjectorToWorldMatrix() const {
    return HasVolume() ? Compose(Position(), Normalized(Rotation()), Scale()) : Mat4(1);
}

void GenericDecalProjectorBase::ForgetProjections() {
    IsUV1ProjectionCalculated = IsUV2ProjectionCalculated = IsTangentProjectionCalculated = false;
}

void GenericDecalProjectorBase::ResetDecalsMesh() {
    DecalsMesh = nullptr;
    IsActiveProjector = false;
    VertexBlock = {0, 0};
    ForgetProjections();
}

}  // namespace Ovyn::DecalProjection
