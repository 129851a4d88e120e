/*
 * Launches a copy of the projectile while the pointer is held. The shooter asks on each frame, and
 * the launcher's own readyAt decides whether a shot leaves: with a reload time of 0.25 s, at most
 * four a second.
 */
#include "game/vehicle/props/WeaponShooter.h"

#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"

namespace Ovyn {

void WeaponLauncher::Describe(Description<WeaponLauncher>& type) {
    OVYN_FIELDS(type, projectile, muzzleSpeed, reloadTime, projectileLifetime);
    type.Method("Shoot", &WeaponLauncher::Shoot);
}

void WeaponLauncher::Shoot() {
    if (!projectile || Time::Now() < readyAt) return;
    readyAt = Time::Now() + reloadTime;

    SceneObject& shot = Instantiate(*projectile, {.Position = Node().Position(), .Rotation = Node().Rotation()});
    const auto* carrier = Node().GetInParents<RigidBody>();
    // The carrier's velocity is added so that a shot fired from a moving car still leaves the
    // muzzle at muzzleSpeed.
    shot.GetOrAdd<RigidBody>().SetVelocity(Node().Forward() * muzzleSpeed + (carrier ? carrier->Velocity() : Vec3()));
    shot.DestroyAfter(projectileLifetime);
}

void WeaponShooter::OnFrame() {
    if (ActiveWeapon && Input::IsPointerHeld()) ActiveWeapon->Shoot();
}

}  // namespace Ovyn
