#pragma once

#include "engine/physics/Collider.h"

namespace Ovyn {

/// An upright capsule that is moved by hand and slides along what it meets. Casts, triggers and other movers find it,
/// but it stops no body: a car pushes it aside.
class CapsuleMover : public CapsuleCollider {
public:
    float SlopeLimit = 45;    ///< degrees
    float StepOffset = 0.3f;  ///< m; it walks up a ledge no higher than this and its radius

    static void Describe(Description<CapsuleMover>& type);

    /// Nothing pulls the mover down: gravity is part of `motion`. Does nothing while disabled.
    void Move(const Vec3& motion);
    /// Whether the last move ended on ground that can be walked on.
    bool IsGrounded() const { return isGrounded; }
    /// What the moves of the latest frame came to, in m/s.
    Vec3 Velocity() const { return velocity; }

private:
    /// Answers whether the capsule stands on something.
    bool PushOutOfObstacles(Vec3& position);
    bool CanStandOn(const Vec3& point, const Vec3& normal, const Vec3& position) const;

    bool isGrounded = false;
    Vec3 velocity;
    int lastMoveFrame = -1;
};

}  // namespace Ovyn
