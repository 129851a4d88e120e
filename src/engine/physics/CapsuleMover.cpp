#include "engine/physics/CapsuleMover.h"

#include "engine/physics/bullet/Simulation.h"

namespace Ovyn {
namespace {

constexpr int kMostStrides = 64;
constexpr int kMostPushes = 4;
/// It is left this deep in the ground, in metres, so that it still stands on it after a move without gravity.
constexpr float kFooting = 0.002f;
constexpr float kFlattestLedgeNormal = 0.1f;
constexpr float kProbe = 0.05f;  // m

}  // namespace

void CapsuleMover::Describe(Description<CapsuleMover>& type) {
    type.Base<CapsuleCollider>();
    OVYN_FIELDS(type, SlopeLimit, StepOffset);
    OVYN_STATE(type, isGrounded, velocity);
}

void CapsuleMover::Move(const Vec3& motion) {
    if (!IsActiveAndEnabled() || !IsFinite(motion)) return;

    // In strides of half its radius it cannot get through a wall.
    const float wanted = std::ceil(RatioOrZero(Length(motion), Radius / 2));
    const int strides = static_cast<int>(Clamp(wanted, 1, kMostStrides));
    const Vec3 start = Node().Position();
    Vec3 position = start;
    for (int i = 0; i < strides; ++i) {
        position += motion / static_cast<float>(strides);
        isGrounded = PushOutOfObstacles(position);
    }
    Node().SetPosition(position);

    if (std::exchange(lastMoveFrame, Time::Frame()) != Time::Frame()) velocity = Vec3();
    if (Time::Delta() > 0) velocity += (position - start) / Time::Delta();
}

bool CapsuleMover::PushOutOfObstacles(Vec3& position) {
    Simulation* simulation = Simulation::Current();
    const ColliderProxy* own = simulation ? simulation->Updated(*this) : nullptr;
    if (!own) return false;

    bool stands = false;
    for (int push = 0; push < kMostPushes; ++push) {
        const Vec3 shift = position - Node().Position();
        const Ovyn::Bounds box = own->WorldBounds();
        const btTransform pose = ToBullet(shift, Quat()) * own->WorldPose();
        Overlap deepest;
        simulation->ForEachNear({box.Min + shift, box.Max + shift}, [&](const ColliderProxy& other) {
            if (other.IsTrigger() || other.Source.Node().IsUnder(Node())) return;
            if (!simulation->LayersMeet(*this, other.Source)) return;
            other.ForEachOverlap(static_cast<btConvexShape&>(own->Shape()), pose, [&](const Overlap& overlap) {
                if (overlap.Depth > deepest.Depth) deepest = overlap;
            });
        });
        if (deepest.Depth == 0) break;

        // Straight up out of ground, so that it does not slide; level out of a steep slope, so that it cannot climb.
        const bool isGround = CanStandOn(deepest.Point, deepest.Normal, position);
        const Vec3 level = Normalized(ProjectOnPlane(deepest.Normal, kUp));
        const Vec3 away = isGround ? kUp : deepest.Normal.y > 0 ? level : deepest.Normal;
        stands |= isGround;
        if (deepest.Depth < 1.5f * kFooting) break;
        position += away * RatioOrZero(deepest.Depth - (isGround ? kFooting : 0), Dot(away, deepest.Normal));
    }
    return stands;
}

bool CapsuleMover::CanStandOn(const Vec3& point, const Vec3& normal, const Vec3& position) const {
    const float flattest = std::cos(SlopeLimit * kDegToRad);
    if (normal.y >= flattest) return true;

    // The edge of a ledge meets the capsule as steeply as a slope does, but has level ground just behind it.
    const float feet = position.y + LocalBounds().Min.y * Node().WorldScale().y;
    if (normal.y < kFlattestLedgeNormal || point.y - feet > StepOffset) return false;
    const Vec3 behind = point - Normalized(ProjectOnPlane(normal, kUp)) * kProbe;
    const auto isSolid = [](const ColliderProxy& collider) { return !collider.IsTrigger() && !collider.IsMover(); };
    const auto top = Simulation::Current()->Cast({behind + kUp * kProbe, -kUp}, 2 * kProbe, 0, isSolid);
    return top && top->Normal.y >= flattest;
}

}  // namespace Ovyn
